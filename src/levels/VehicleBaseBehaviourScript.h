#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "pieces/VehicleGeometryToggle.h"

namespace vz {
class Rigidbody2D;
class WheelJoint2D;
}  // namespace vz

namespace vz::game {

// The drive of a wheeled vehicle, on the vehicle's root object. Each physics step a speed value rises
// by a fixed step up to a top speed (or falls at twice the rate while braking) and is handed to the
// motors of the chassis's wheel joints with the sign of the travel direction; wheels that have lost
// contact make the vehicle freewheel and lose speed. The vehicle event places, starts, boosts,
// weighs down, brakes and destroys it.
class VehicleBaseBehaviourScript : public Component, public VehicleGeometryToggle {
public:
    enum class VehicleState : int32_t { Idle = 0, Accelerating = 1, Braking = 2 };
    enum class VehicleTravelDirection : int32_t { Right = 0, Left = 1 };

    VehicleState _vehicleState = VehicleState::Idle;
    // Wheel motor units (degrees per second); the template may override both.
    float _maxMotorSpeed = 200.0f;
    // Unsigned by convention; the travel direction gives the sign at the motors.
    float _currentMotorSpeed = 0.0f;
    float _accelerationDelta = 10.0f;
    float _baseMaxMotoSpeed = 0.0f;
    float _baseAccelerationDelta = 0.0f;
    // Carries the wheel joints and the chassis body (set on the template).
    Handle<GameObject> _vehicleChassis;
    // The motor speed goes out through this list.
    std::vector<Handle<WheelJoint2D>> _wheelJoints;
    // The vehicle event's object that drives this vehicle; none until an event prepares it.
    Handle<GameObject> _eventObject;
    // Set when the vehicle reaches its goal flag; failure zones then ignore it.
    bool targetReached = false;
    float massMultiplier = 1.0f;
    VehicleTravelDirection travelDirection = VehicleTravelDirection::Right;
    bool wheelContactingA = true;
    bool wheelContactingB = true;
    // Drive as if both wheels touched (set on the template).
    bool overrideWheelContacts = false;
    std::string displayName;
    std::vector<Handle<GameObject>> objectsToFlipInX;
    Handle<Rigidbody2D> chassisRigidBody;
    // The motors are switched on and off through this list.
    std::vector<Handle<WheelJoint2D>> wheelJoints;

    // Freezes every body (kinematic, asleep) and takes the chassis's wheel joints with their motors on
    // at speed 0; runs after the template has set the fields.
    void Awake() override;
    void FixedUpdate() override;

    // Accelerating, target not reached, engine on, both wheels touching with their counts of steps
    // without contact started afresh.
    void StartSimulation();
    void StartSimulationAtEndOfFrame();
    // Idle; the speed stays as it is.
    void StopSimulation();
    void Brake();
    // Multiplies top speed and acceleration; repeated calls compound.
    void ApplyTurboBoost(float multiplier);
    void ResetSpeedMultipliers();
    void SetSpeedValues(float speed, float acceleration);
    // Multiplies the masses by massMultiplier x 2 x multiplier.
    void UpdateMass(float multiplier);
    // Every active body whose object name does not contain "Ball".
    void MultiplyMass(float value);
    // Mirrors the whole vehicle for the other travel direction.
    void ToggleDirection();
    void SetDirectionLeft();
    VehicleTravelDirection GetTravelDirection() const { return travelDirection; }
    // This chassis takes the local position and rotation of the other's chassis.
    void CopyValuesFrom(const VehicleBaseBehaviourScript* v);
    void SetKinematic(bool value);
    // Hides or shows every renderer under the vehicle; particle systems stop emitting either way.
    void ShowGeometry(bool value) override;
    float GetAdjustedMotorSpeed() const;
    float GetSpeedDelta() const { return _currentMotorSpeed / _maxMotorSpeed; }
    float GetCurrentMaxMotorSpeed() const { return _maxMotorSpeed; }
    float GetCurrentMotorAcceleration() const { return _accelerationDelta; }
    bool IsIdle() const { return _vehicleState == VehicleState::Idle; }
    bool IsBraking() const { return _vehicleState == VehicleState::Braking; }

private:
    void AccelerationStep();
    void BrakeStep();
    void ApplyMotorSpeed();
};

}  // namespace vz::game
