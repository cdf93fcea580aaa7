/*
 * Runs two looping tween sequences, one flipping the pinch frames and one sliding the hand, from
 * the moment the component is enabled until it is disabled. Both take their timing from duration
 * when the animation starts, so a later change shows only after a restart.
 */
#include "ui/hud/SwipeGesturesHintsPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/RectTransform.h"

namespace vz::game {
namespace {

void Show(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

}  // namespace

void SwipeGesturesHintsPanel::StartAnimation() {
    // Ends the loops of an earlier start, so two sequences never drive the same objects.
    pinchSequence.Kill();
    swipeSequence.Kill();
    ui::RectTransform* hand = swipe ? ui::RectTransform::Of(swipe.get()) : nullptr;
    if (hand) hand->SetAnchoredPosition({0.0f, 0.0f});
    SetPinch1();

    Handle<SwipeGesturesHintsPanel> self = this;
    // With duration 1, frame 2 shows from 0 to 1 s and frame 1 from 1 to 2 s, then the loop
    // repeats.
    pinchSequence = Tween::Sequence();
    pinchSequence.AppendCallback([self] {
        if (self) self->SetPinch2();
    });
    pinchSequence.AppendInterval(duration);
    pinchSequence.AppendCallback([self] {
        if (self) self->SetPinch1();
    });
    pinchSequence.AppendInterval(duration);
    pinchSequence.SetLoops(-1);
    pinchSequence.SetTarget(this);

    // Without a hand object the pinch loop still runs on its own.
    if (!hand) return;
    Handle<ui::RectTransform> r = hand;
    auto slide = [r](Vector2 to, float seconds) {
        return Tween::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
                         [r](Vector2 v) {
                             if (r) r->SetAnchoredPosition(v);
                         },
                         to, seconds);
    };
    swipeSequence = Tween::Sequence();
    // With duration 1 the hand takes 2 s out, rests 1 s, takes 2 s back and rests 1 s: a 6 s
    // cycle, as long as three pinch cycles.
    swipeSequence.Append(slide({50.0f, 0.0f}, 2.0f * duration));
    swipeSequence.AppendInterval(duration);
    swipeSequence.Append(slide({0.0f, 0.0f}, 2.0f * duration));
    swipeSequence.AppendInterval(duration);
    swipeSequence.SetLoops(-1);
    swipeSequence.SetTarget(this);
}

void SwipeGesturesHintsPanel::OnDisable() {
    pinchSequence.Kill();
    swipeSequence.Kill();
}

void SwipeGesturesHintsPanel::SetPinch1() {
    Show(pinch_1, true);
    Show(pinch_2, false);
}

void SwipeGesturesHintsPanel::SetPinch2() {
    Show(pinch_1, false);
    Show(pinch_2, true);
}

}  // namespace vz::game
