/*
 * Drives a Box2D revolute joint from motor and limit settings kept in degrees. The setters store
 * the value and then push all settings into the live joint, so no rebuild is needed. While there
 * is no joint the values just wait for Create, which copies them into the definition. Angle, speed
 * and motor torque are read from the joint and are 0 without one.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

namespace {

bool ValidMotor(const JointMotor2D& m) {
    return std::isfinite(m.motorSpeed) && std::isfinite(m.maxMotorTorque) && m.maxMotorTorque >= 0.0f;
}

}  // namespace

void HingeJoint2D::SetUseMotor(bool value) {
    useMotor_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetMotor(JointMotor2D value) {
    if (!ValidMotor(value)) {
        Log::Error("HingeJoint2D on '{}': motor refused (speed and torque must be finite, torque not negative)", name());
        return;
    }
    motor_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetUseLimits(bool value) {
    useLimits_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D value) {
    // Equal bounds pass: [30, 30] holds the angle at 30. The finite checks are needed because a
    // NaN would slip through min > max.
    if (!std::isfinite(value.min) || !std::isfinite(value.max) || value.min > value.max) {
        Log::Error("HingeJoint2D on '{}': limits [{}, {}] refused", name(), value.min, value.max);
        return;
    }
    limits_ = value;
    ApplyMotorAndLimits();
}

void HingeJoint2D::ApplyMotorAndLimits() {
    auto* j = static_cast<b2RevoluteJoint*>(state().joint);
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(detail::ToRadians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    j->EnableLimit(useLimits_);
    j->SetLimits(detail::ToRadians(limits_.min), detail::ToRadians(limits_.max));
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(state().joint);
    return j ? detail::ToDegrees(j->GetJointAngle()) : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(state().joint);
    return j ? detail::ToDegrees(j->GetJointSpeed()) : 0.0f;
}

float HingeJoint2D::GetMotorTorque(float timeStep) const {
    auto* j = static_cast<b2RevoluteJoint*>(state().joint);
    // Box2D wants the inverse step, so 0.02 s is passed as 50. A zero, negative or NaN step gives
    // 0.
    return (j && timeStep > 0.0f) ? j->GetMotorTorque(1.0f / timeStep) : 0.0f;
}

bool HingeJoint2D::Create(detail::JointContext& ctx) {
    b2RevoluteJointDef def;
    // Box2D measures body B against body A, so the own body has to be B for angle and motor speed
    // to describe its turn.
    def.bodyA = ctx.connected;
    def.bodyB = ctx.own;
    def.localAnchorA = ctx.connectedAnchor;
    def.localAnchorB = ctx.ownAnchor;
    // With the own body at 30 degrees and the connected one at 10, the reference is 20 and
    // jointAngle starts at 0.
    def.referenceAngle = ctx.own->GetAngle() - ctx.connected->GetAngle();
    def.enableLimit = useLimits_;
    def.lowerAngle = detail::ToRadians(limits_.min);
    def.upperAngle = detail::ToRadians(limits_.max);
    def.enableMotor = useMotor_;
    def.motorSpeed = detail::ToRadians(motor_.motorSpeed);
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.collideConnected = ctx.collideConnected;
    referenceAngle_ = detail::ToDegrees(def.referenceAngle);
    ctx.result = ctx.world->CreateJoint(&def);
    // Must match the body order above, because Joint2D picks the sign of reaction forces from it.
    ctx.ownIsA = false;
    return true;
}

}  // namespace vz
