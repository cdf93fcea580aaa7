#pragma once

#include "engine/math/Vector2.h"

namespace vz {

class Collider2D;
class Rigidbody2D;
class Transform;

// A ray or shape cast result; false when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform = nullptr;
    Vector2 point;
    Vector2 normal;
    // Centre of the cast shape at the hit (the point itself for rays).
    Vector2 centroid;
    float distance = 0.0f;
    // Distance as a fraction of the cast length (0 for a cast that starts inside).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace vz
