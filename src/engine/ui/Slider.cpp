/*
 * Keeps a float within a range and shows it through the anchors of a fill and a handle. Setters
 * and pointer input both end in Set, which clamps, stores, redraws and then tells listeners. A
 * pointer position first becomes a 0 to 1 fraction of the track. A press records the grab point in
 * offset_, which the drags that follow subtract.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vz::ui {

float Slider::ClampValue(float v) const {
    // Clamping would let NaN through, so non-finite input falls back to the minimum first.
    if (!std::isfinite(v)) v = min_;
    float c = Mathf::Clamp(v, min_, max_);
    if (whole_) c = Mathf::Round(c);
    return c;
}

void Slider::Set(float v, bool notify) {
    float c = ClampValue(v);
    if (c == value_) return;
    // Stored and drawn before the event, so a listener that reads the slider sees the new state.
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0.0f;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(min_, max_, n)); }

void Slider::SetMinValue(float v) {
    min_ = v;
    // Set returns early when the value still fits, yet its place on the track has moved: 5 in
    // 0..10 sits at 0.5, and at 0.75 once the minimum is -10. Hence the second redraw.
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Written directly, so enabling never raises the change event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fill_.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        auto* img = fill->gameObject()->GetComponent<Image>();
        // A filled image crops itself, so its rectangle keeps the whole track; other fills are
        // resized by moving one anchor. At 0.25 that gives 0..0.25, or 0.75..1 when reversed.
        if (img && img->type() == Image::Type::Filled) {
            img->SetFillAmount(n);
        } else if (reversed()) {
            AxisOf(amin, a) = 1.0f - n;
        } else {
            AxisOf(amax, a) = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 amin = Vector2::zero(), amax = Vector2::one();
        // Equal anchors pin the handle to a point along the axis, while across it the handle
        // stretches with the track.
        AxisOf(amin, a) = AxisOf(amax, a) = reversed() ? 1.0f - n : n;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* track = nullptr;
    if (RectTransform* h = handle_.get()) track = h->parentRect();
    if (!track)
        if (RectTransform* f = fill_.get()) track = f->parentRect();
    if (!track) track = RectTransform::Of(gameObject());
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(e.position, local)) return;
    Rect r = track->rect();
    int a = axis();
    float length = AxisOf(r.size(), a);
    if (length <= 0.0f) return;
    float along = AxisOf(local - r.position() - offset_, a);
    float t = Mathf::Clamp01(along / length);
    // On a 200 wide track, 50 along gives 0.25, or 0.75 when reversed.
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    offset_ = Vector2::zero();
    // Grabbing the handle keeps it under the pointer instead of jumping to its centre.
    RectTransform* h = handle_.get();
    Vector2 inHandle;
    if (h && h->ContainsScreenPoint(e.position) && h->ScreenPointToLocalPoint(e.position, inHandle)) {
        offset_ = inHandle;
    } else {
        UpdateDrag(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

}  // namespace vz::ui
