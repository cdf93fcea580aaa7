#pragma once

#include "engine/scene/Component.h"
#include "engine/time/TweenSequence.h"

namespace vz::game {

// The animated swipe and pinch hint: two pinch frames switch every `duration` seconds and the swipe
// hand slides 50 units and back, both for as long as the panel is open.
class SwipeGesturesHintsPanel : public Component {
public:
    Handle<GameObject> pinch_1, pinch_2, swipe;
    TweenSequence pinchSequence, swipeSequence;
    float duration = 1.0f;

    void OnEnable() override { StartAnimation(); }
    void OnDisable() override;
    void StartAnimation();
    void SetPinch1();
    void SetPinch2();
};

}  // namespace vz::game
