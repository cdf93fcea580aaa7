/*
 * Shows a long list through a small set of reused row objects placed around position_, a
 * fractional row number. Dragging writes position_ directly, while the wheel, a click and the end
 * of a drag go through SettleAt, which picks a whole row as target_. LateUpdate eases position_
 * towards target_ and, once at rest, runs the selection event if the row differs from reported_.
 * Code that changes the selection itself updates reported_ first, which keeps the event silent.
 */
#include "engine/ui/ScrollWheelPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/Motion.h"

namespace vz::ui {

void ScrollWheelPicker::Awake() { EnsureSlots(); }

void ScrollWheelPicker::SetItemFactory(ItemFactory f) {
    factory_ = std::move(f);
    // Rows built by the previous factory can't be reused, so they go before EnsureSlots makes new
    // ones.
    for (Slot& s : slots_)
        if (GameObject* go = s.object.get()) DestroyImmediate(go);
    slots_.clear();
    EnsureSlots();
}

void ScrollWheelPicker::SetItemHeight(float h) {
    // The height is used as a divisor throughout, so it is kept at 1 or more.
    itemHeight_ = h > 1.0f ? h : 1.0f;
    LayoutSlots(false);
}

// Ends a settling movement at once. Resting on row 7 of 10 and shrinking to 5 selects row 4, and
// setting reported_ keeps this from raising an event.
void ScrollWheelPicker::SetItemCount(int n) {
    itemCount_ = n < 0 ? 0 : n;
    float clamped = ClampTarget(std::nearbyint(target_));
    target_ = position_ = clamped;
    moving_ = false;
    reported_ = selectedIndex();
    LayoutSlots(true);
}

void ScrollWheelPicker::RefreshItems() { LayoutSlots(true); }

// Reads target_, not position_: while settling this is already the final row, and during a drag it
// is still the row chosen before.
int ScrollWheelPicker::selectedIndex() const {
    if (itemCount_ <= 0) return -1;
    return std::clamp(static_cast<int>(std::nearbyint(target_)), 0, itemCount_ - 1);
}

float ScrollWheelPicker::ClampTarget(float t) const {
    // With no items the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (itemCount_ <= 0) return 0.0f;
    return std::clamp(t, 0.0f, static_cast<float>(itemCount_ - 1));
}

void ScrollWheelPicker::ScrollToIndex(int index, bool animated) {
    target_ = ClampTarget(static_cast<float>(index));
    reported_ = selectedIndex();
    // Further events of a drag in progress are ignored from here on, so they can't pull the list
    // away from the new row.
    dragging_ = false;
    if (animated) {
        moving_ = true;
    } else {
        position_ = target_;
        velocity_ = 0.0f;
        moving_ = false;
    }
    LayoutSlots(false);
}

// A height of 200 with rows of 40 needs 5 rows, plus 2 spare for those partly in view at the rims.
// The set grows when the picker gets taller but is not reduced here.
void ScrollWheelPicker::EnsureSlots() {
    float h = RectTransform::Of(gameObject())->size().y;
    size_t wanted = static_cast<size_t>(std::ceil(std::max(h, itemHeight_) / itemHeight_)) + 2;
    RectTransform* self = RectTransform::Of(gameObject());
    while (slots_.size() < wanted) {
        GameObject* go = nullptr;
        if (factory_) go = factory_(self);
        if (!go) {
            Text* t = DefaultControls::CreateText(self, "", "Item");
            t->SetColor(DefaultControls::style().textColor);
            t->SetAlignment(TextAnchor::MiddleCenter);
            t->SetRaycastTarget(false);
            go = t->gameObject();
        }
        // LayoutSlots needs the group for fading. A group added here also lets pointer events pass
        // through the row to the picker.
        if (!go->GetComponent<CanvasGroup>()) go->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
        slots_.push_back({Handle<GameObject>(go), -1});
    }
}

void ScrollWheelPicker::Fill(Slot& s) {
    GameObject* go = s.object.get();
    if (!go) return;
    if (content_) content_(go, s.index);
    for (const auto& c : go->components())
        if (auto* item = dynamic_cast<IScrollWheelPickerItem*>(c.get())) item->SetItemContents(*this, s.index);
}

void ScrollWheelPicker::LayoutSlots(bool refill) {
    EnsureSlots();
    RectTransform* self = RectTransform::Of(gameObject());
    float viewHalf = self->size().y * 0.5f;
    // Centres the window of slots on the current row: 7 slots at position 3.4 cover rows 0 to 6.
    // Passing a whole row shifts the index of each slot by one, so the shown slots are filled
    // again.
    int first = static_cast<int>(std::floor(position_)) - static_cast<int>(slots_.size() / 2);
    for (size_t k = 0; k < slots_.size(); ++k) {
        Slot& s = slots_[k];
        GameObject* go = s.object.get();
        if (!go) continue;
        int index = first + static_cast<int>(k);
        bool shown = index >= 0 && index < itemCount_;
        if (go->activeSelf() != shown) go->SetActive(shown);
        if (!shown) {
            // Forgetting the index makes the slot count as fresh when it is next shown.
            s.index = -1;
            continue;
        }
        bool fresh = s.index != index;
        s.index = index;
        // At position 3.4 with rows of 40, row 3 sits 16 above the middle and row 4 sits 24 below
        // it.
        float y = (position_ - static_cast<float>(index)) * itemHeight_;
        RectTransform* rt = RectTransform::Of(go);
        rt->SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
        rt->SetSizeDelta({0.0f, itemHeight_});
        rt->SetAnchoredPosition({0.0f, y});
        // Rows fade towards the rim, like a drum turning away.
        float fade = viewHalf > 0.0f ? 1.0f - 0.7f * std::min(1.0f, std::fabs(y) / viewHalf) : 1.0f;
        // With a half height of 100, a row 40 from the middle gets 0.72; at the rim and beyond it
        // stays at 0.3.
        if (auto* g = go->GetComponent<CanvasGroup>()) g->SetAlpha(fade);
        if (fresh || refill) Fill(s);
    }
}

int ScrollWheelPicker::IndexOfItem(const GameObject* item) const {
    for (const Slot& s : slots_)
        if (s.object.get() == item) return s.index;
    return -1;
}

std::vector<GameObject*> ScrollWheelPicker::shownItems() const {
    std::vector<GameObject*> out;
    for (const Slot& s : slots_)
        if (GameObject* go = s.object.get(); go && s.index >= 0) out.push_back(go);
    return out;
}

void ScrollWheelPicker::SettleAt(float target) {
    target_ = ClampTarget(std::nearbyint(target));
    moving_ = true;
}

void ScrollWheelPicker::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // Only the speed is reset. moving_ stays set, so a press without a drag still lets the list
    // reach its row.
    velocity_ = 0.0f;
}

void ScrollWheelPicker::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || itemCount_ <= 0) return;
    Vector2 local;
    if (!RectTransform::Of(gameObject())->ScreenPointToLocalPoint(e.position, local)) return;
    dragging_ = true;
    moving_ = false;
    dragStartY_ = local.y;
    dragStartPosition_ = position_;
    prevPosition_ = position_;
    dragVelocity_ = 0.0f;
}

void ScrollWheelPicker::OnDrag(PointerEventData& e) {
    if (!dragging_) return;
    RectTransform* self = RectTransform::Of(gameObject());
    Vector2 local;
    if (!self->ScreenPointToLocalPoint(e.position, local)) return;
    // Pulling up brings later rows to the middle.
    float p = dragStartPosition_ + (local.y - dragStartY_) / itemHeight_;
    // The overshoot is turned into canvas units for RubberDelta and back into rows. Pickers that
    // are not elastic stop at the bound.
    float lo = 0.0f, hi = static_cast<float>(std::max(0, itemCount_ - 1));
    if (p < lo || p > hi) {
        float bound = p < lo ? lo : hi;
        p = elastic_ ? bound + motion::RubberDelta((p - bound) * itemHeight_, self->size().y) / itemHeight_ : bound;
    }
    position_ = p;
    LayoutSlots(false);
}

void ScrollWheelPicker::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !dragging_) return;
    dragging_ = false;
    // A flick carries on for a moment before it rests.
    SettleAt(position_ + dragVelocity_ * 0.15f);
}

void ScrollWheelPicker::OnScroll(PointerEventData& e) {
    if (itemCount_ <= 0 || e.scrollDelta.y == 0.0f) return;
    // Counting from the target while moving lets quick notches add up: two of them from row 3 lead
    // to row 1, even if the first is still being animated.
    float base = moving_ ? target_ : std::nearbyint(position_);
    // The wheel turned away from the user shows the rows above.
    SettleAt(base - (e.scrollDelta.y > 0.0f ? 1.0f : -1.0f));
}

void ScrollWheelPicker::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left || itemCount_ <= 0 || dragging_) return;
    Vector2 local;
    if (!RectTransform::Of(gameObject())->ScreenPointToLocalPoint(e.position, local)) return;
    Rect r = RectTransform::Of(gameObject())->rect();
    float fromCentre = local.y - r.center().y;
    // A click 40 below the middle with rows of 40 moves one row on, which brings the clicked row
    // to the centre.
    SettleAt(position_ - fromCentre / itemHeight_);
}

void ScrollWheelPicker::LateUpdate() {
    float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        // A smoothed speed in rows per second for OnEndDrag. It decays while the pointer is held
        // still, so a release after a pause doesn't flick.
        if (dt > 0.0f) dragVelocity_ += ((position_ - prevPosition_) / dt - dragVelocity_) * std::min(1.0f, dt * 10.0f);
        prevPosition_ = position_;
        return;
    }
    if (!moving_) return;
    if (dt > 0.0f) position_ = motion::SmoothDamp(position_, target_, velocity_, 0.08f, dt);
    // The easing only approaches its target, so the last 0.002 of a row is skipped to let the
    // movement end.
    if (std::fabs(position_ - target_) < 0.002f) {
        position_ = target_;
        velocity_ = 0.0f;
        moving_ = false;
    }
    LayoutSlots(false);
    if (!moving_) {
        int idx = selectedIndex();
        if (idx != reported_) {
            // Stored before the event, so that a listener calling ScrollToIndex leaves its own
            // value in place.
            reported_ = idx;
            onSelectionChanged_.Invoke(idx);
        }
    }
}

}  // namespace vz::ui
