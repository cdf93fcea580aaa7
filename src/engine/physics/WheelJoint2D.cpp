/*
 * Builds a Box2D wheel joint with a suspension spring and an optional motor. A new suspension goes
 * through Invalidate, while motor changes are applied to the live joint at once. FixedUpdate
 * retunes the spring as masses change. Speeds are in degrees here and in radians in Box2D, so they
 * are converted both ways.
 */
#include "engine/physics/WheelJoint2D.h"

#include "engine/Log.h"
#include "engine/physics/detail/PhysicsState.h"

namespace vz {

void WheelJoint2D::SetSuspension(JointSuspension2D value) {
    if (!std::isfinite(value.angle) || !std::isfinite(value.frequency) || !std::isfinite(value.dampingRatio) ||
        value.frequency < 0.0f || value.dampingRatio < 0.0f) {
        Log::Error("WheelJoint2D on '{}': suspension refused", name());
        return;
    }
    suspension_ = value;
    Invalidate();
}

void WheelJoint2D::SetUseMotor(bool value) {
    useMotor_ = value;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(JointMotor2D value) {
    if (!std::isfinite(value.motorSpeed) || !std::isfinite(value.maxMotorTorque) || value.maxMotorTorque < 0.0f) {
        Log::Error("WheelJoint2D on '{}': motor refused (speed and torque must be finite, torque not negative)", name());
        return;
    }
    motor_ = value;
    ApplyMotor();
}

void WheelJoint2D::ApplyMotor() {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    if (!j) return;
    j->EnableMotor(useMotor_);
    // 180 degrees per second becomes about 3.14 radians per second; torque needs no conversion.
    j->SetMotorSpeed(detail::ToRadians(motor_.motorSpeed));
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    // A sleeping chassis or wheel would not feel the new motor settings.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

float WheelJoint2D::jointTranslation() const {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    return j ? j->GetJointTranslation() : 0.0f;
}

float WheelJoint2D::jointLinearSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    return j ? j->GetJointLinearSpeed() : 0.0f;
}

float WheelJoint2D::jointSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    return j ? detail::ToDegrees(j->GetJointAngularSpeed()) : 0.0f;
}

// Box2D turns its stored impulse into torque with the inverse step, so a step that is not positive
// gives 0 instead of a division by zero.
float WheelJoint2D::GetMotorTorque(float timeStep) const {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    return (j && timeStep > 0.0f) ? j->GetMotorTorque(1.0f / timeStep) : 0.0f;
}

void WheelJoint2D::FixedUpdate() {
    auto* j = static_cast<b2WheelJoint*>(state().joint);
    // A rigid suspension has no spring to tune; giving it stiffness would work against the locked
    // limits set in Create.
    if (!j || !(suspension_.frequency > 0.0f)) return;
    float stiffness = 0.0f, damping = 0.0f;
    // Stiffness grows with mass for a given frequency: twice the effective mass needs twice the
    // stiffness.
    b2LinearStiffness(stiffness, damping, suspension_.frequency, suspension_.dampingRatio, j->GetBodyA(), j->GetBodyB());
    if (stiffness == j->GetStiffness() && damping == j->GetDamping()) return;
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

bool WheelJoint2D::Create(detail::JointContext& ctx) {
    float a = detail::ToRadians(suspension_.angle);
    b2WheelJointDef def;
    def.bodyA = ctx.own;
    def.bodyB = ctx.connected;
    def.localAnchorA = ctx.ownAnchor;
    def.localAnchorB = ctx.connectedAnchor;
    // The suspension angle is a world direction at build time, and from then on the axis turns
    // with the chassis. With the chassis at 30 degrees, an angle of 90 becomes 60 in its frame.
    def.localAxisA = ctx.own->GetLocalVector(b2Vec2(std::cos(a), std::sin(a)));
    def.localAxisA.Normalize();
    def.enableMotor = useMotor_;
    def.motorSpeed = detail::ToRadians(motor_.motorSpeed);
    def.maxMotorTorque = motor_.maxMotorTorque;
    if (suspension_.frequency > 0.0f) {
        b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency, suspension_.dampingRatio, ctx.own, ctx.connected);
    } else {
        // No spring: the wheel is held at its place on the axis.
        def.stiffness = 0.0f;
        def.damping = 0.0f;
        // Equal limits at 0 lock the travel, because without stiffness the wheel would slide
        // freely along the axis.
        def.enableLimit = true;
        def.lowerTranslation = 0.0f;
        def.upperTranslation = 0.0f;
    }
    def.collideConnected = ctx.collideConnected;
    ctx.result = ctx.world->CreateJoint(&def);
    return true;
}

}  // namespace vz
