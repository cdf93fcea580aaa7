#pragma once

#include "engine/math/Vector3.h"

namespace vz::game {

// One vertex of the wobble test: a sine wave of its own phase and size.
class AnimatedVertex {
public:
    Vector3 offset;  // not used
    float phase = 0.0f;
    float scale = 0.0f;
    Vector3 initialPosition;

    // Advances the phase by the frame time and returns sin(phase) x scale.
    float Update(float deltaTime);
};

}  // namespace vz::game
