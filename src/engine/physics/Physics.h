#pragma once

#include <limits>

#include "engine/math/Vector3.h"

namespace vz {

class Collider;

// What a 3D ray query hit: none (collider null), or the nearest volume with the distance along the
// ray and the point where the ray enters it.
struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0.0f;
    Vector3 point;

    explicit operator bool() const { return collider != nullptr; }
};

// Queries over the simple 3D volumes (BoxCollider and its kin) by their world bounds.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest enabled volume the ray enters within maxDistance; a ray starting inside a volume
    // hits it at distance 0. A zero or non-finite direction hits nothing.
    static RaycastHit Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity);
};

}  // namespace vz
