#pragma once

// Box2D-side bookkeeping of the physics components. Only the physics module's .cpp files include
// this header; public headers name these types by forward declaration.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;

namespace detail {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }
inline bool IsFinite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The 2D frame of a transform: world x/y position and the angle of its rotated x axis.
struct Frame2D {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;  // radians
};
Frame2D FrameOf(const Transform& t);

// One Box2D body: a Rigidbody2D's, or the static proxy of a collider without one.
struct BodyState {
    b2Body* body = nullptr;
    Transform* transform = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // null for a proxy
    Collider2D* proxyOwner = nullptr;  // set for a proxy
    std::vector<Collider2D*> colliders;
    uint64_t syncedVersion = 0;  // the transform's version when body and transform last agreed
    b2Vec2 writtenPosition{0.0f, 0.0f};
    float writtenAngle = 0.0f;
    int index = -1;  // place in WorldCore::bodies_
    int depth = 0;   // hierarchy depth; parents write their poses before children
    uint64_t bornAtStep = 0;  // the world's step count when the body was made
    bool written = false;
    // A pending MovePosition/MoveRotation, carried out as a velocity over the next step.
    bool queuedMove = false;
    bool movePosition = false;
    bool moveRotation = false;
    b2Vec2 moveTarget{0.0f, 0.0f};
    float moveAngle = 0.0f;
    b2Vec2 savedVelocity{0.0f, 0.0f};
    float savedAngularVelocity = 0.0f;
};

// Affine map from a collider's local space to its body's space (2D part only).
struct Affine2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;  // x' = a x + c y + tx; y' = b x + d y + ty
    b2Vec2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool NearlyEquals(const Affine2D& o, float eps) const {
        return std::fabs(a - o.a) <= eps && std::fabs(b - o.b) <= eps && std::fabs(c - o.c) <= eps &&
               std::fabs(d - o.d) <= eps && std::fabs(tx - o.tx) <= eps && std::fabs(ty - o.ty) <= eps;
    }
    // Largest stretch of a unit length, for circle radii.
    float MaxScale() const {
        float sx = std::sqrt(a * a + b * b), sy = std::sqrt(c * c + d * d);
        return sx > sy ? sx : sy;
    }
    bool Mirrors() const { return a * d - b * c < 0.0f; }
};

struct ColliderState {
    BodyState* body = nullptr;   // the body the fixtures hang on
    BodyState* proxy = nullptr;  // owned proxy body, when there is no Rigidbody2D
    std::vector<b2Fixture*> fixtures;
    Affine2D built;              // the map the fixtures were built with
    bool offset = false;         // on a child object of its Rigidbody2D's object
    int offsetIndex = -1;        // place in WorldCore::offsetColliders_
    uint64_t seenVersion = 0;    // offset colliders: the transform version last checked
    int attachedIndex = -1;      // place in WorldCore::colliders_
    bool pending = false;        // shapes wait to be built (see WorldCore::FlushShapes)
};

struct JointState {
    b2Joint* joint = nullptr;
    bool ownIsA = true;   // Box2D reports reactions on body B
    int index = -1;       // place in WorldCore::joints_
    bool dirty = false;   // needs (re)building before the next step
};

// Everything a joint kind needs to create its Box2D joint.
struct JointContext {
    b2World* world = nullptr;
    b2Body* own = nullptr;        // the joint's own body
    b2Body* connected = nullptr;  // the connected body, or the world's ground body
    b2Vec2 ownAnchor{0.0f, 0.0f};        // in the own body's frame
    b2Vec2 connectedAnchor{0.0f, 0.0f};  // in the connected body's frame
    bool collideConnected = false;
    b2Joint* result = nullptr;
    bool ownIsA = true;  // set false by kinds that put the own body second
};

inline float ToRadians(float degrees) { return degrees * Mathf::Deg2Rad; }
inline float ToDegrees(float radians) { return radians * Mathf::Rad2Deg; }

}  // namespace detail
}  // namespace vz
