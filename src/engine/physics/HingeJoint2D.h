#pragma once

#include "engine/physics/JointAngleLimits2D.h"
#include "engine/physics/JointMotor2D.h"
#include "engine/physics/Joint2D.h"

namespace vz {

// A pin: the bodies share the anchor point and turn freely about it, within limits if asked, driven
// by a motor if asked. Angles measure the own body against the connected one (or the world), counter-
// clockwise positive; a positive motor speed turns the own body counter-clockwise.
class HingeJoint2D : public Joint2D {
public:
    HingeJoint2D() : Joint2D(true) {}

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D value);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    JointAngleLimits2D limits() const { return limits_; }
    // min must not exceed max.
    void SetLimits(JointAngleLimits2D value);

    // The bodies' relative angle when the joint was built (the zero of jointAngle).
    float referenceAngle() const { return referenceAngle_; }
    float jointAngle() const;
    float jointSpeed() const;
    float GetMotorTorque(float timeStep) const;

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    void ApplyMotorAndLimits();
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
    float referenceAngle_ = 0.0f;
};

}  // namespace vz
