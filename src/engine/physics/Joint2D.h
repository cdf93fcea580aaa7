#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace vz {

class Rigidbody2D;

namespace detail {
struct JointContext;
struct JointState;
class WorldCore;
}  // namespace detail

// Base of the 2D joints. A joint sits on an object with a Rigidbody2D (one is added when missing) and
// ties it to connectedBody, or to a fixed point of the world when there is none. The joint is built
// before the next physics step, so that the fields set right after AddComponent take effect.
// Anchors are in the local space of each body's transform, scale included; angles in degrees.
// If either body is destroyed the joint stops acting (isActive() false) and is never rebuilt toward
// a destroyed body.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* attachedRigidbody() const;
    Rigidbody2D* connectedBody() const;
    // Null ties the joint to the world.
    void SetConnectedBody(Rigidbody2D* body);

    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 value);
    // In the connected body's local space, or a world point without one.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    // Turns the automatic choice off.
    void SetConnectedAnchor(Vector2 value);
    // When on, the connected anchor is put where the own anchor is when the joint is built.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool value);
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool value);

    // The force (and torque) the joint applied to the connected body over the last fixed step.
    Vector2 reactionForce() const;
    float reactionTorque() const;
    Vector2 GetReactionForce(float timeStep) const;
    float GetReactionTorque(float timeStep) const;

    // A live constraint exists (false before the first step and after either body went away).
    bool isActive() const;
    // Builds the constraint again before the next step, from where the bodies are then: the
    // impulses it carried from step to step are forgotten.
    void Rebuild() { Invalidate(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    explicit Joint2D(bool autoConnectedAnchor);
    // Creates the Box2D joint into ctx.result; false (after a log line) refuses.
    virtual bool Create(detail::JointContext& ctx) = 0;
    // Asks for a rebuild before the next step.
    void Invalidate();
    detail::JointState& state() const { return *state_; }
    // Own body's local anchor with scale, as the physics engine wants it.
    Vector2 ScaledAnchor() const;

private:
    friend class Rigidbody2D;
    friend class detail::WorldCore;
    void Build();
    void Unbuild();

    std::unique_ptr<detail::JointState> state_;
    Handle<Rigidbody2D> connected_;
    bool connectedSet_ = false;  // a body was given (it may since have been destroyed)
    Vector2 anchor_;
    Vector2 connectedAnchor_;
    bool autoConnectedAnchor_;
    bool enableCollision_ = false;
};

}  // namespace vz
