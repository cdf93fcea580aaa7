/*
 * Runs a small state machine in the physics step: the state changes one stored speed, and that
 * speed is then written to the wheel motors. Other code steers it by switching the state or by
 * changing the top speed and acceleration, so effects show from the next physics step. The bodies
 * begin frozen, and unfreezing them is a separate call from starting the drive. Turning the
 * vehicle round mirrors its parts in place instead of rotating the root.
 */
#include "levels/VehicleBaseBehaviourScript.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/WheelJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "levels/DecelareWithNoContact.h"
#include "levels/EngineSound.h"

namespace vz::game {
namespace {

// Holds a handle rather than a raw pointer, because the vehicle may be destroyed before the frame
// ends; the start is then skipped.
Routine StartAtEndOfFrame(Handle<VehicleBaseBehaviourScript> vehicle) {
    co_await Wait::EndOfFrame();
    if (VehicleBaseBehaviourScript* v = vehicle.get()) v->StartSimulation();
}

void MirrorLocalX(Transform* t) {
    Vector3 p = t->localPosition();
    t->SetLocalPosition({-p.x, p.y, p.z});
}

template <typename J> void MirrorAnchor(J* joint) {
    Vector2 a = joint->anchor();
    joint->SetAnchor({-a.x, a.y});
}

}  // namespace

void VehicleBaseBehaviourScript::Awake() {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
        body->SetIsKinematic(true);
        body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        body->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
        body->Sleep();
    }
    _vehicleState = VehicleState::Idle;
    if (GameObject* chassis = _vehicleChassis.get()) {
        chassisRigidBody = chassis->GetComponent<Rigidbody2D>();
        wheelJoints.clear();
        for (WheelJoint2D* joint : chassis->GetComponents<WheelJoint2D>()) {
            wheelJoints.emplace_back(joint);
            _wheelJoints.emplace_back(joint);
            joint->SetUseMotor(true);
            JointMotor2D motor = joint->motor();
            motor.motorSpeed = 0.0f;
            joint->SetMotor(motor);
        }
    }
    // Kept as the values ResetSpeedMultipliers returns to, so they must be read before any boost
    // changes the working pair.
    _baseMaxMotoSpeed = _maxMotorSpeed;
    _baseAccelerationDelta = _accelerationDelta;
}

void VehicleBaseBehaviourScript::FixedUpdate() {
    if (_vehicleState == VehicleState::Braking) BrakeStep();
    else if (_vehicleState == VehicleState::Accelerating) AccelerationStep();
    // Runs in the idle state too. A vehicle stopped by StopSimulation therefore keeps its last
    // motor speed, while one that has braked to rest gets 0 in the same step in which it turns
    // idle.
    ApplyMotorSpeed();
}

void VehicleBaseBehaviourScript::AccelerationStep() {
    if ((wheelContactingA && wheelContactingB) || overrideWheelContacts) {
        for (const auto& h : wheelJoints)
            if (WheelJoint2D* joint = h.get(); joint && !joint->useMotor()) joint->SetUseMotor(true);
        // With the defaults, 20 steps of contact take the speed from 0 to 200; the next step
        // reaches 210 and is cut back to 200 below.
        _currentMotorSpeed += _accelerationDelta;
    } else {
        // With the motors off the wheels turn freely instead of being driven or held at the motor
        // speed. The first step with contact switches them on again.
        for (const auto& h : wheelJoints)
            if (WheelJoint2D* joint = h.get()) joint->SetUseMotor(false);
        _currentMotorSpeed -= _accelerationDelta;
    }
    if (std::fabs(_currentMotorSpeed) > std::fabs(_maxMotorSpeed)) _currentMotorSpeed = _maxMotorSpeed;
}

void VehicleBaseBehaviourScript::BrakeStep() {
    _currentMotorSpeed -= 2.0f * _accelerationDelta;
    // The threshold is one braking step, so the speed settles at 0 instead of swinging past it.
    // From 200 with a delta of 10, nine steps of 20 lead down to 20, which counts as stopped.
    // Braking at rest gives -20 and also ends at 0.
    if (std::fabs(_currentMotorSpeed) <= std::fabs(2.0f * _accelerationDelta)) {
        _currentMotorSpeed = 0.0f;
        _vehicleState = VehicleState::Idle;
        if (auto* sound = GetComponent<EngineSound>()) sound->FadeOut();
    }
}

void VehicleBaseBehaviourScript::ApplyMotorSpeed() {
    const float speed = GetAdjustedMotorSpeed();
    for (const auto& h : _wheelJoints) {
        WheelJoint2D* joint = h.get();
        if (!joint) continue;
        JointMotor2D motor = joint->motor();
        // Exact comparison works because the motor holds a value written here earlier; joints
        // already at this speed are left alone.
        if (motor.motorSpeed == speed) continue;
        motor.motorSpeed = speed;
        joint->SetMotor(motor);
    }
}

float VehicleBaseBehaviourScript::GetAdjustedMotorSpeed() const {
    // A positive wheel motor speed rolls toward -x, so travelling right needs the negative speed.
    return travelDirection == VehicleTravelDirection::Left ? _currentMotorSpeed : 0.0f - _currentMotorSpeed;
}

// Does not unfreeze the bodies: Awake leaves them kinematic, so SetKinematic(false) has to be
// called as well. The current motor speed is not reset either, so a restart after StopSimulation
// carries on from the speed it had.
void VehicleBaseBehaviourScript::StartSimulation() {
    targetReached = false;
    _vehicleState = VehicleState::Accelerating;
    if (auto* sound = GetComponent<EngineSound>()) sound->StartEngine();
    wheelContactingA = true;
    wheelContactingB = true;
    // The count of steps without contact starts with the run: a frozen vehicle touches nothing
    // while it waits, and that wait must not make it freewheel from the first step.
    for (auto* wheel : gameObject()->GetComponentsInChildren<DecelareWithNoContact>(true)) wheel->counter = 0;
}

void VehicleBaseBehaviourScript::StartSimulationAtEndOfFrame() {
    StartCoroutine(StartAtEndOfFrame(Handle<VehicleBaseBehaviourScript>(this)));
}

void VehicleBaseBehaviourScript::StopSimulation() {
    _vehicleState = VehicleState::Idle;
    if (auto* sound = GetComponent<EngineSound>()) sound->StopEngine();
}

// Only sets the state; the slowing, the return to idle and the fading of the engine sound happen
// in BrakeStep.
void VehicleBaseBehaviourScript::Brake() { _vehicleState = VehicleState::Braking; }

// The current speed does not jump; it climbs to the new limit. A multiplier of 1.5 turns 200 and
// 10 into 300 and 15, so the climb from rest still takes 20 steps.
void VehicleBaseBehaviourScript::ApplyTurboBoost(float multiplier) {
    _maxMotorSpeed *= multiplier;
    _accelerationDelta *= multiplier;
}

// A vehicle still accelerating above the restored limit drops to it in one step: at 300 with
// limits back at 200 and 10, the next step computes 310 and cuts it to 200.
void VehicleBaseBehaviourScript::ResetSpeedMultipliers() {
    _maxMotorSpeed = _baseMaxMotoSpeed;
    _accelerationDelta = _baseAccelerationDelta;
}

// Leaves the base values alone, so ResetSpeedMultipliers undoes this as well as a boost.
void VehicleBaseBehaviourScript::SetSpeedValues(float speed, float acceleration) {
    _maxMotorSpeed = speed;
    _accelerationDelta = acceleration;
}

// A multiplier of 1 already doubles the masses when massMultiplier is 1. The factor applies to the
// current mass, so repeated calls compound.
void VehicleBaseBehaviourScript::UpdateMass(float multiplier) { MultiplyMass(massMultiplier * 2.0f * multiplier); }

void VehicleBaseBehaviourScript::MultiplyMass(float value) {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>())
        if (body->gameObject()->name().find("Ball") == std::string::npos) body->SetMass(body->mass() * value);
}

void VehicleBaseBehaviourScript::ToggleDirection() {
    GameObject* root = gameObject();
    GameObject* chassis = _vehicleChassis.get();
    // Read before anything is mirrored, because the chassis gets this y and z back at the end.
    const Vector3 remembered = chassis ? chassis->transform()->localPosition() : Vector3{};
    travelDirection =
        travelDirection == VehicleTravelDirection::Right ? VehicleTravelDirection::Left : VehicleTravelDirection::Right;
    // Passing true includes inactive objects, so parts switched on later already face the right
    // way.
    for (BoxCollider2D* box : root->GetComponentsInChildren<BoxCollider2D>(true)) {
        Vector2 o = box->offset();
        box->SetOffset({-o.x, o.y});
    }
    for (Renderer* r : root->GetComponentsInChildren<Renderer>(true)) {
        Transform* t = r->transform();
        Vector3 s = t->localScale();
        // The mesh with this name is flipped along its local z, the other renderers along their
        // local x.
        t->SetLocalScale(r->gameObject()->name() == "heroMesh_" ? Vector3{s.x, s.y, -s.z} : Vector3{-s.x, s.y, s.z});
    }
    for (GameObject* wheel : Utilities::FindChildrenWithTag(root, "Wheel")) MirrorLocalX(wheel->transform());
    for (GameObject* go : Utilities::FindChildrenWithName(root, "Collider")) {
        Vector3 s = go->transform()->localScale();
        go->transform()->SetLocalScale({-s.x, s.y, s.z});
    }
    for (WheelJoint2D* joint : root->GetComponentsInChildren<WheelJoint2D>(true)) MirrorAnchor(joint);
    for (const auto& h : objectsToFlipInX)
        if (GameObject* go = h.get()) MirrorLocalX(go->transform());
    // Without a chassis the direction and the parts above have still changed; only the joint and
    // body work below is left out.
    if (!chassis) return;
    for (HingeJoint2D* joint : chassis->GetComponentsInChildren<HingeJoint2D>(true)) MirrorAnchor(joint);
    // The steps above moved transforms directly, so each body is given its transform's world pose
    // to make the physics agree with the mirrored layout.
    for (Rigidbody2D* body : chassis->GetComponentsInChildren<Rigidbody2D>(true)) {
        const Transform* t = body->transform();
        body->SetPosition(t->position().xy());
        body->SetRotation(t->eulerAngles().z);
    }
    chassis->transform()->SetLocalPosition({0.0f, remembered.y, remembered.z});
}

// Does nothing when the vehicle already faces left, so repeated calls do not turn it back.
void VehicleBaseBehaviourScript::SetDirectionLeft() {
    if (travelDirection == VehicleTravelDirection::Right) ToggleDirection();
}

void VehicleBaseBehaviourScript::CopyValuesFrom(const VehicleBaseBehaviourScript* v) {
    GameObject* mine = _vehicleChassis.get();
    GameObject* theirs = v ? v->_vehicleChassis.get() : nullptr;
    if (!mine || !theirs) return;
    mine->transform()->SetLocalPosition(theirs->transform()->localPosition());
    mine->transform()->SetLocalRotation(theirs->transform()->localRotation());
}

void VehicleBaseBehaviourScript::SetKinematic(bool value) {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>()) body->SetIsKinematic(value);
}

void VehicleBaseBehaviourScript::ShowGeometry(bool value) {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) {
        // Particle renderers stay enabled, and showing the vehicle again does not bring the
        // emission rate back.
        if (auto* particles = r->gameObject()->GetComponent<ParticleSystem>()) particles->emissionRate = 0.0f;
        else r->SetEnabled(value);
    }
}

}  // namespace vz::game
