#pragma once

namespace vz {

// Slider limits along its axis, in world units.
struct JointTranslationLimits2D {
    float min = 0.0f;
    float max = 0.0f;
    constexpr bool operator==(const JointTranslationLimits2D&) const = default;
};

}  // namespace vz
