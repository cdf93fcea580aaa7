/*
 * Accumulates elapsed time as a sine phase and returns a value between -scale and +scale.
 */
#include "levels/AnimatedVertex.h"

#include <cmath>

namespace vz::game {

float AnimatedVertex::Update(float deltaTime) {
    phase += deltaTime;
    return std::sin(phase) * scale;
}

}  // namespace vz::game
