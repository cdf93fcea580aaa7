#pragma once

#include "engine/math/Vector2.h"

namespace vz::game {

// One point of a water body's wave grid: a decaying push that oscillates in place.
class WaterNode {
public:
    explicit WaterNode(Vector2 origin = {}) : origin(origin) {}

    // Column and row in the grid.
    Vector2 origin;
    bool sleeping = true;
    // 0 .. 0.5.
    float force = 0.0f;
    // The phase, in radians.
    float accumulator = 0.0f;
    // Taken from the manager's shared values on the first push.
    float rippleSpeed = 0.0f;
    float rippleDamping = 0.0f;

    // Adds to the force (clamped to 0 .. 0.5); a node at rest restarts its phase.
    void ApplyForce(float amount);
    // One step of dt seconds: the force decays and the phase advances.
    void Advance(float dt);
    void ClearForce();
    // sin(phase) × force.
    float Height() const;
};

}  // namespace vz::game
