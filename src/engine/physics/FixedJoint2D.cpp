/*
 * Stores a weld's spring settings and turns them into a Box2D weld joint in Create, with the
 * setters calling Invalidate so that an accepted change takes effect through a rebuild.
 */
#include "engine/physics/FixedJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

void FixedJoint2D::SetDampingRatio(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("FixedJoint2D on '{}': damping ratio {} refused", name(), value);
        return;
    }
    dampingRatio_ = value;
    Invalidate();
}

void FixedJoint2D::SetFrequency(float value) {
    if (!std::isfinite(value) || value < 0.0f) {
        Log::Error("FixedJoint2D on '{}': frequency {} refused", name(), value);
        return;
    }
    frequency_ = value;
    Invalidate();
}

bool FixedJoint2D::Create(detail::JointContext& ctx) {
    b2WeldJointDef def;
    def.bodyA = ctx.own;
    def.bodyB = ctx.connected;
    def.localAnchorA = ctx.ownAnchor;
    def.localAnchorB = ctx.connectedAnchor;
    def.referenceAngle = ctx.connected->GetAngle() - ctx.own->GetAngle();
    // b2AngularStiffness derives stiffness and damping from the frequency, the ratio and the
    // inertia of both bodies. At frequency 0 both stay 0, which Box2D treats as a rigid weld, so
    // the damping ratio then has no effect.
    if (frequency_ > 0.0f) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, ctx.own, ctx.connected);
    def.collideConnected = ctx.collideConnected;
    referenceAngle_ = detail::ToDegrees(def.referenceAngle);
    ctx.result = ctx.world->CreateJoint(&def);
    return true;
}

}  // namespace vz
