/*
 * Moves a content rectangle behind a viewport and keeps track of how far it is scrolled. Drag and
 * wheel handlers compute a new anchored position for the content, and LateUpdate adds the
 * spring-back, the glide after a release and the change event. Nearly all of the arithmetic reads
 * the cached viewBounds_ and contentBounds_, both in the viewport's local space, so UpdateBounds
 * has to run before CalculateOffset or a normalized position is worked out. The event comes from
 * comparing the state with the one remembered last, so moves made through code are noticed as
 * well.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/Motion.h"

namespace vz::ui {

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return RectTransform::Of(gameObject());
}

void ScrollRect::SetContent(RectTransform* c) {
    content_ = c;
    RememberState();
}

// What the change event compares against; a change from here on is reported.
void ScrollRect::RememberState() {
    if (!content_) return;
    UpdateBounds();
    prevView_ = viewBounds_;
    prevContent_ = contentBounds_;
    prevPosition_ = content_->anchoredPosition();
    hasPrev_ = true;
}

// The corners go through world space, so a scaled or rotated content yields the upright box around
// it. The result is an empty rectangle when there is no content.
Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& w : corners) {
        Vector3 l = v->transform()->InverseTransformPoint(w);
        x0 = std::fmin(x0, l.x);
        y0 = std::fmin(y0, l.y);
        x1 = std::fmax(x1, l.x);
        y1 = std::fmax(y1, l.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void ScrollRect::UpdateBounds() const {
    RectTransform* v = viewport();
    viewBounds_ = v ? v->rect() : Rect();
    Rect cb = ContentBoundsInView();
    RectTransform* c = content_.get();
    if (c) {
        // Content smaller than the view is treated as view-sized, kept where its pivot puts it.
        Vector2 pivot = c->pivot();
        Vector2 size = cb.size(), center = cb.center();
        float ex = viewBounds_.width - size.x, ey = viewBounds_.height - size.y;
        // Pivot 0 keeps the lower edge in place: a view of 0..100 with content at 0..60 has ex =
        // 40, the centre goes from 30 to 50 and the bounds become 0..100. Later code can then rely
        // on the content being at least as large as the view.
        if (ex > 0.0f) {
            center.x -= ex * (pivot.x - 0.5f);
            size.x = viewBounds_.width;
        }
        if (ey > 0.0f) {
            center.y -= ey * (pivot.y - 0.5f);
            size.y = viewBounds_.height;
        }
        cb = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    contentBounds_ = cb;
}

// Gives the shift that would close the gap between a content edge and the view edge after a move
// by delta, or zero when there is no gap. With a view of 0..100, content at 0..300 and delta.x =
// 20, the left edge lands on 20 and the offset is -20. The 0.001 tolerance keeps rounding errors
// from counting as a gap.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min(), max = contentBounds_.max();
    if (horizontal_) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = viewBounds_.xMax() - max.x;
        float minOffset = viewBounds_.xMin() - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical_) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = viewBounds_.yMax() - max.y;
        float minOffset = viewBounds_.yMin() - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// A locked axis keeps its present value, whatever the caller asks for.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p == cur) return;
    c->SetAnchoredPosition(p);
    // Callers go on to compare or clamp with the cached bounds, which must already include this
    // move.
    UpdateBounds();
}

// View 0..100 and content -50..250 give 50 / 200 = 0.25. Content no wider than the view would
// divide by zero, so it reports one of the two ends. Content pulled past an edge gives a value
// outside 0..1.
float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.width <= viewBounds_.width || Mathf::Approximately(contentBounds_.width, viewBounds_.width))
        return viewBounds_.xMin() > contentBounds_.xMin() ? 1.0f : 0.0f;
    return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    if (contentBounds_.height <= viewBounds_.height || Mathf::Approximately(contentBounds_.height, viewBounds_.height))
        return viewBounds_.yMin() > contentBounds_.yMin() ? 1.0f : 0.0f;
    return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

Vector2 ScrollRect::normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(p.x, 0);
    SetNormalized(p.y, 1);
}

// Works out where the content's lower edge must lie and moves by the difference. With a view of
// 0..100, content at 0..300 and v = 0.5, hidden is 200, the edge belongs at -100 and the position
// drops by 100. The content is moved directly, so this also works on an axis that is locked for
// the player.
void ScrollRect::SetNormalized(float v, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
    float contentMin = AxisOf(viewBounds_.min(), axis) - v * hidden;
    Vector2 pos = c->anchoredPosition();
    float target = AxisOf(pos, axis) + contentMin - AxisOf(contentBounds_.min(), axis);
    if (std::fabs(AxisOf(pos, axis) - target) > 0.01f) {
        AxisOf(pos, axis) = target;
        c->SetAnchoredPosition(pos);
        // Without this a glide in progress would carry the content away from the position just
        // set.
        AxisOf(velocity_, axis) = 0.0f;
        UpdateBounds();
    }
}

// A press alone stops a gliding list, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !content_) return;
    UpdateBounds();
    pointerStart_ = Vector2::zero();
    // Measured in the viewport because it stays put while the content moves under the pointer.
    viewport()->ScreenPointToLocalPoint(e.position, pointerStart_);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != InputButton::Left || !content_) return;
    Vector2 local;
    if (!viewport()->ScreenPointToLocalPoint(e.position, local)) return;
    UpdateBounds();
    // Built from the start of the drag rather than the last event, so distance damped past an edge
    // is regained when the pointer comes back.
    Vector2 position = contentStart_ + (local - pointerStart_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // Adding offset has put the content exactly on the edge. Elastic movement then gives back the
    // part of the overshoot that RubberDelta allows.
    if (movement_ == MovementType::Elastic) {
        if (offset.x != 0.0f) position.x -= motion::RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0.0f) position.y -= motion::RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    UpdateBounds();
    Vector2 delta = e.scrollDelta;
    // The wheel turned away from the user shows what is above: the content moves down.
    delta.y *= -1.0f;
    // With a single free axis the stronger wheel direction drives it, so a plain vertical wheel
    // also scrolls a horizontal list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    scrolling_ = true;
    Vector2 position = content_->anchoredPosition() + delta * sensitivity_;
    // Only clamped movement is held at the edge here. Elastic content may overshoot, and
    // LateUpdate brings it back.
    if (movement_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
            Vector2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& vel = AxisOf(velocity_, axis);
                if (movement_ == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                    // An overshoot caused by the wheel returns with three times the smoothing
                    // time, so the spring fights less against further notches.
                    float smooth = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float cur = AxisOf(c->anchoredPosition(), axis);
                    AxisOf(position, axis) = motion::SmoothDamp(cur, cur + AxisOf(offset, axis), vel, smooth, dt);
                    if (std::fabs(vel) < 1.0f) vel = 0.0f;
                } else if (inertia_) {
                    // deceleration_ is the share of speed left after one second, whatever the
                    // frame rate: at 0.135, half a second leaves about 0.37. Speeds below 1 are
                    // cut to zero, as the decay alone would never get there.
                    vel *= std::pow(deceleration_, dt);
                    if (std::fabs(vel) < 1.0f) vel = 0.0f;
                    AxisOf(position, axis) += vel * dt;
                } else {
                    vel = 0.0f;
                }
            }
            if (movement_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // prevPosition_ still holds the position of the last reported state here, so this must
            // come before it is updated below. Blending lets the speed fade while the pointer
            // rests, so a pause before the release ends the glide.
            Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, fresh, dt * 10.0f);
        }
    }
    Vector2 pos = c->anchoredPosition();
    if (!hasPrev_ || !(viewBounds_ == prevView_) || !(contentBounds_ == prevContent_) || pos != prevPosition_) {
        // The first pass only records the state, as there is nothing to compare it with.
        if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
        prevView_ = viewBounds_;
        prevContent_ = contentBounds_;
        prevPosition_ = pos;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

}  // namespace vz::ui
