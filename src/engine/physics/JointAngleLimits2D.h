#pragma once

namespace vz {

// Hinge limits in degrees, relative to the angle the bodies had when the joint was built.
struct JointAngleLimits2D {
    float min = 0.0f;
    float max = 359.0f;
    constexpr bool operator==(const JointAngleLimits2D&) const = default;
};

}  // namespace vz
