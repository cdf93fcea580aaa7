#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/physics/ContactPoint2D.h"

namespace vz {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

// What a contact call-back receives. "collider", "rigidbody", "gameObject" and "transform" are the
// other object's; "otherCollider" and "otherRigidbody" are the receiver's own. Valid during the call
// only: keep a Handle to anything needed later.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The receiver's body velocity minus the other body's (zero for a body-less side).
    Vector2 relativeVelocity;
    // Touching points; none on exit.
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    const ContactPoint2D& GetContact(int index) const {
        return contacts[static_cast<size_t>(index < 0 ? 0 : (index > 1 ? 1 : index))];
    }
};

}  // namespace vz
