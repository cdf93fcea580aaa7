#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

namespace vz {

namespace detail {
struct BodyState;
class WorldCore;
}  // namespace detail

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class ForceMode2D { Force, Impulse };

// A simulated 2D body. It follows its object's transform: code that moves the transform teleports
// the body before the next step, and every step writes the simulated pose back to the transform.
// Colliders on the object and on child objects without a body of their own hang on it. Disabled,
// or on an inactive object, it leaves the simulation until enabled again.
// Angles are in degrees, angular velocities in degrees per second.
class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    // Switching the type stops the body (both velocities zero).
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool value) { SetBodyType(value ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Mass in kilograms. Unless useAutoMass is on it is kept whatever the colliders are; their shape
    // only spreads it (inertia, centre). A body without colliders gets a small inertia of its own.
    float mass() const;
    void SetMass(float mass);
    bool useAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool value);
    float inertia() const;
    Vector2 centerOfMass() const;       // in the body's frame
    Vector2 worldCenterOfMass() const;

    float drag() const { return drag_; }
    void SetDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float value);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float value);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool value);

    RigidbodySleepMode2D sleepMode() const { return sleepMode_; }
    // StartAsleep puts the body to sleep when set before its first step (right after AddComponent);
    // later, use Sleep().
    void SetSleepMode(RigidbodySleepMode2D mode);
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();

    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vector2 GetPointVelocity(Vector2 worldPoint) const;

    // The simulated pose. Setting either teleports the body and its transform at once.
    Vector2 position() const;
    void SetPosition(Vector2 p);
    float rotation() const;
    void SetRotation(float degrees);
    // Moves a kinematic or dynamic body there during the next step (pushing what is in the way);
    // a static body is teleported.
    void MovePosition(Vector2 p);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Used by the colliders of this body that have no material of their own.
    const std::optional<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::optional<PhysicsMaterial2D> material);

    int attachedColliderCount() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class detail::WorldCore;
    // The Box2D body, created on first need (an enabled collider may ask before Awake).
    detail::BodyState* EnsureBody();
    detail::BodyState* state() const { return state_; }
    // Re-spreads the explicit mass after the colliders changed.
    void ApplyMass();
    void ReleaseBody(bool reattachColliders);
    void FlushShapes() const;

    detail::BodyState* state_ = nullptr;
    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    bool useAutoMass_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    bool freezeRotation_ = false;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    std::optional<PhysicsMaterial2D> material_;
    bool releasing_ = false;
};

}  // namespace vz
