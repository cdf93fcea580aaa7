/*
 * Builds a Box2D prismatic joint and keeps its motor and limits up to date. A changed angle goes
 * through Invalidate, because the axis is fixed at creation, while motor and limit changes are
 * pushed straight into the live joint. Settings are stored even when there is no joint, and Create
 * copies them into the next one. A refused value leaves the old setting in place.
 */
#include "engine/physics/SliderJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

void SliderJoint2D::SetAngle(float degrees) {
    if (!std::isfinite(degrees)) {
        Log::Error("SliderJoint2D on '{}': non-finite angle refused", name());
        return;
    }
    angle_ = degrees;
    autoAngle_ = false;
    Invalidate();
}

void SliderJoint2D::SetAutoConfigureAngle(bool value) {
    autoAngle_ = value;
    Invalidate();
}

void SliderJoint2D::SetUseMotor(bool value) {
    useMotor_ = value;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetMotor(JointMotor2D value) {
    if (!std::isfinite(value.motorSpeed) || !std::isfinite(value.maxMotorTorque) || value.maxMotorTorque < 0.0f) {
        Log::Error("SliderJoint2D on '{}': motor refused (speed and force must be finite, force not negative)", name());
        return;
    }
    motor_ = value;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetUseLimits(bool value) {
    useLimits_ = value;
    ApplyMotorAndLimits();
}

void SliderJoint2D::SetLimits(JointTranslationLimits2D value) {
    if (!std::isfinite(value.min) || !std::isfinite(value.max) || value.min > value.max) {
        Log::Error("SliderJoint2D on '{}': limits [{}, {}] refused", name(), value.min, value.max);
        return;
    }
    limits_ = value;
    ApplyMotorAndLimits();
}

void SliderJoint2D::ApplyMotorAndLimits() {
    auto* j = static_cast<b2PrismaticJoint*>(state().joint);
    // Without a joint the stored values just wait for Create.
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed);
    j->SetMaxMotorForce(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(limits_.min, limits_.max);
    // Box2D does not solve sleeping bodies, so a new motor speed or limit would have no effect
    // until something else woke them.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float SliderJoint2D::jointTranslation() const {
    auto* j = static_cast<b2PrismaticJoint*>(state().joint);
    return j ? j->GetJointTranslation() : 0.0f;
}

float SliderJoint2D::jointSpeed() const {
    auto* j = static_cast<b2PrismaticJoint*>(state().joint);
    return j ? j->GetJointSpeed() : 0.0f;
}

// Box2D keeps the motor's impulse and multiplies it by the inverse step to get a force: a timeStep
// of 0.02 passes 50. A zero, negative or NaN step gives 0.
float SliderJoint2D::GetMotorForce(float timeStep) const {
    auto* j = static_cast<b2PrismaticJoint*>(state().joint);
    return (j && timeStep > 0.0f) ? j->GetMotorForce(1.0f / timeStep) : 0.0f;
}

bool SliderJoint2D::Create(detail::JointContext& ctx) {
    b2Vec2 axis;
    if (autoAngle_) {
        b2Vec2 d = ctx.connected->GetWorldPoint(ctx.connectedAnchor) - ctx.own->GetWorldPoint(ctx.ownAnchor);
        // Anchors closer than Box2D's slop give no usable direction to normalize.
        if (d.Length() < b2_linearSlop) {
            Log::Error("SliderJoint2D on '{}': the anchors coincide, so no axis follows from them; the joint was not built",
                       name());
            return false;
        }
        // The world direction is turned into the own body's frame: d = (0, 2) with that body at 90
        // degrees gives the axis (1, 0), and angle() then reports 0.
        axis = ctx.own->GetLocalVector(d);
        axis.Normalize();
        angle_ = detail::ToDegrees(std::atan2(axis.y, axis.x));
    } else {
        float a = detail::ToRadians(angle_);
        axis.Set(std::cos(a), std::sin(a));
    }
    b2PrismaticJointDef def;
    def.bodyA = ctx.own;
    def.bodyB = ctx.connected;
    def.localAnchorA = ctx.ownAnchor;
    def.localAnchorB = ctx.connectedAnchor;
    def.localAxisA = axis;
    // The present relative angle becomes the one the joint holds: bodies at 10 and 40 degrees stay
    // 30 apart.
    def.referenceAngle = ctx.connected->GetAngle() - ctx.own->GetAngle();
    def.enableLimit = useLimits_;
    def.lowerTranslation = limits_.min;
    def.upperTranslation = limits_.max;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed;
    def.maxMotorForce = motor_.maxMotorTorque;
    def.collideConnected = ctx.collideConnected;
    referenceAngle_ = detail::ToDegrees(def.referenceAngle);
    ctx.result = ctx.world->CreateJoint(&def);
    return true;
}

}  // namespace vz
