#pragma once

namespace vz {

// Surface of a collider: friction (mixed as the geometric mean of both sides) and bounciness (the
// larger of both sides wins).
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;
    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace vz
