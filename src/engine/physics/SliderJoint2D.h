#pragma once

#include "engine/physics/JointMotor2D.h"
#include "engine/physics/JointTranslationLimits2D.h"
#include "engine/physics/Joint2D.h"

namespace vz {

// A slider: the connected body moves along an axis fixed in the own body, without turning against
// it. The translation is the distance from the own anchor to the connected anchor along the axis, so
// with both anchors at the bodies' origins and the axis pointing from one to the other it is the
// distance between the origins. A positive motor speed (units per second) lengthens it; the motor's
// maxMotorTorque is the most force it may use.
class SliderJoint2D : public Joint2D {
public:
    SliderJoint2D() : Joint2D(false) {}

    // Axis direction in degrees, in the own body's frame.
    float angle() const { return angle_; }
    // Turns autoConfigureAngle off.
    void SetAngle(float degrees);
    // When on, the axis points from the own anchor to the connected anchor when the joint is built.
    bool autoConfigureAngle() const { return autoAngle_; }
    void SetAutoConfigureAngle(bool value);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D value);
    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool value);
    JointTranslationLimits2D limits() const { return limits_; }
    // min must not exceed max.
    void SetLimits(JointTranslationLimits2D value);

    float referenceAngle() const { return referenceAngle_; }
    float jointTranslation() const;
    float jointSpeed() const;
    float GetMotorForce(float timeStep) const;

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    void ApplyMotorAndLimits();
    float angle_ = 0.0f;
    bool autoAngle_ = false;
    bool useMotor_ = false;
    JointMotor2D motor_;
    bool useLimits_ = false;
    JointTranslationLimits2D limits_;
    float referenceAngle_ = 0.0f;
};

}  // namespace vz
