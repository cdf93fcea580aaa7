#pragma once

namespace vz {

// Wheel suspension: a spring along angle (degrees, in the world when the joint is built).
struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 2.0f;
    float angle = 90.0f;
    constexpr bool operator==(const JointSuspension2D&) const = default;
};

}  // namespace vz
