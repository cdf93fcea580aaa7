/*
 * Turns real time into a phase that wraps at 1, and the phase into a scale.
 */
#include "ui/hud/PulseAnimation.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace vz::game {

void PulseAnimation::Update() {
    // Also keeps the division below from a zero period.
    if (period <= 0.0f) return;
    phase_ = std::fmod(phase_ + Time::unscaledDeltaTime() / period, 1.0f);
    // With amount 0.08 the scale is 1 at phase 0, 1.04 at 0.25 and 1.08 at 0.5.
    const float s = 1.0f + amount * 0.5f * (1.0f - std::cos(phase_ * 6.2831853f));
    transform()->SetLocalScale({s, s, 1.0f});
}

void PulseAnimation::OnDisable() {
    phase_ = 0.0f;
    transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace vz::game
