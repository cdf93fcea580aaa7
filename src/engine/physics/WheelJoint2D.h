#pragma once

#include "engine/physics/JointMotor2D.h"
#include "engine/physics/JointSuspension2D.h"
#include "engine/physics/Joint2D.h"

namespace vz {

// A wheel: sits on the own body (the chassis) and holds the connected body (the wheel) on a sprung
// axis; the wheel turns freely or is driven by the motor. A positive motor speed spins the wheel
// counter-clockwise, which rolls it toward -x on flat ground. Suspension frequency 0 is rigid.
class WheelJoint2D : public Joint2D {
public:
    WheelJoint2D() : Joint2D(true) {}

    JointSuspension2D suspension() const { return suspension_; }
    void SetSuspension(JointSuspension2D value);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool value);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D value);

    // Travel along the suspension axis, and the wheel's spin (degrees per second) against the chassis.
    float jointTranslation() const;
    float jointLinearSpeed() const;
    float jointSpeed() const;
    float GetMotorTorque(float timeStep) const;

    // Keeps the spring at its frequency for the bodies' present masses, which change when a body
    // turns from kinematic (no mass to the physics) to dynamic or is made heavier.
    void FixedUpdate() override;

protected:
    bool Create(detail::JointContext& ctx) override;

private:
    void ApplyMotor();
    JointSuspension2D suspension_;
    bool useMotor_ = false;
    JointMotor2D motor_;
};

}  // namespace vz
