#pragma once

#include "engine/math/Vector2.h"

namespace vz {

class Collider2D;
class Rigidbody2D;

// One point of a 2D contact, seen from the receiving collider (otherCollider).
struct ContactPoint2D {
    Vector2 point;
    // Unit normal pointing from the other collider toward the receiver.
    Vector2 normal;
    // Negative while the shapes overlap.
    float separation = 0.0f;
    Collider2D* collider = nullptr;       // the other object's collider
    Collider2D* otherCollider = nullptr;  // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity;
};

}  // namespace vz
