#pragma once

namespace vz {

// A joint motor: target speed (degrees per second for hinges and wheels, units per second for
// sliders) and the most torque (force for sliders) it may use to reach it.
struct JointMotor2D {
    float motorSpeed = 0.0f;
    float maxMotorTorque = 10000.0f;
    constexpr bool operator==(const JointMotor2D&) const = default;
};

}  // namespace vz
