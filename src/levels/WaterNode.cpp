/*
 * Models one oscillating point: ApplyForce adds strength, Advance moves the phase and drains the
 * strength, and Height combines both.
 */
#include "levels/WaterNode.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "levels/KelvaWaterManager.h"

namespace vz::game {

void WaterNode::ApplyForce(float amount) {
    rippleSpeed = KelvaWaterManager::rippleSpeed;
    rippleDamping = KelvaWaterManager::rippleDamping;
    if (force == 0.0f) accumulator = 0.0f;
    force = Mathf::Clamp(force + amount, 0.0f, 0.5f);
    sleeping = false;
}

void WaterNode::Advance(float dt) {
    force -= rippleDamping * dt;
    accumulator += rippleSpeed * dt;
    // Stops at exactly zero, which ApplyForce compares against to decide whether the phase
    // restarts.
    if (force <= 0.0f) {
        force = 0.0f;
        sleeping = true;
    }
}

void WaterNode::ClearForce() {
    force = 0.0f;
    sleeping = true;
}

float WaterNode::Height() const { return std::sin(accumulator) * force; }

}  // namespace vz::game
