/*
 * Builds a vehicle from its template at each preparation, holds it still until the event starts,
 * and turns flag hits into completion reports. PrepareEvent replaces the vehicle and freezes its
 * bodies; StartActualEvent frees them and starts the drive. HitFlag and HitCheckpoint keep the
 * checkpoint count and, when the vehicle has to stop, end in CompleteForVehicle, which credits a
 * waiting retrigger or this event. During a run the vehicle can also be swapped for a reversed one
 * that keeps its place and speed. Because vehicles are replaced, GetDrive looks the drive up on
 * every call and callers must expect null.
 */
#include "levels/EventVehicleScript.h"

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventRetrigger.h"
#include "levels/NodeEventManager.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game {
namespace {

constexpr float kEditorDepth = -10.0f;
constexpr const char* kNoVehicleName = "VEHICLE";

void SetBodiesDynamic(GameObject* root) {
    for (Rigidbody2D* body : root->GetComponentsInChildren<Rigidbody2D>(true)) body->SetIsKinematic(false);
}

}  // namespace

void EventVehicleScript::Start() {
    // Returning to construction resets the event through this message; OnDestroy removes the
    // listener, so no destroyed event is called.
    Messenger::AddListener(StaticStrings::PrepareForConstruction, this, &EventVehicleScript::Reset);
    invertDirectionDuringSimulation = false;
}

void EventVehicleScript::OnDestroy() {
    Messenger::RemoveListener(StaticStrings::PrepareForConstruction, this, &EventVehicleScript::Reset);
}

VehicleBaseBehaviourScript* EventVehicleScript::GetDrive() const {
    GameObject* vehicle = vehicleObject.get();
    return vehicle ? vehicle->GetComponent<VehicleBaseBehaviourScript>() : nullptr;
}

void EventVehicleScript::SetDepth(float z) {
    Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({p.x, p.y, z});
}

void EventVehicleScript::DestroyVehicle() {
    // Destroyed at once, so that SetKinematic, later in the same PrepareEvent, deals with the new
    // vehicle's bodies alone.
    if (GameObject* vehicle = vehicleObject.get()) DestroyImmediate(vehicle);
    vehicleObject = nullptr;
}

void EventVehicleScript::MakeVehicle(Transform* parent) {
    GameObject* vehicle = vehiclePrefab.Instantiate(parent);
    vehicleObject = vehicle;
    if (!vehicle) return;
    vehicle->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (VehicleBaseBehaviourScript* drive = GetDrive())
        if (GameObject* chassis = drive->_vehicleChassis.get()) {
            // The chassis pose is stored while it is still the template's. Once the simulation
            // moves the chassis, ToggleDirectionDuringSimulation has no other source for it.
            templateChassisPosition = chassis->transform()->localPosition();
            templateChassisEuler = chassis->transform()->localEulerAngles();
        }
}

void EventVehicleScript::PrepareEvent() {
    invertDirectionDuringSimulation = false;
    ResetCompletion();
    DestroyVehicle();
    MakeVehicle(transform());
    SetDepth(0.0f);
    if (invertDirection)
        if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->SetDirectionLeft();
    // Holds the new vehicle in place until StartActualEvent makes its bodies dynamic.
    SetKinematic(true);
    // The run works on a copy, so speed changes during a run leave the level's own multiplier as
    // it was.
    speedMultiplierDuringSimulation = speedMultiplier;
}

void EventVehicleScript::PrepareForSimulationMode() {
    checkpointsCleared = 0;
    ResetCompletion();
    // Drops a retrigger left from the last run, so the first goal of this run counts for the
    // event's own group.
    retriggerEvent = nullptr;
    SetDepth(0.0f);
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->_eventObject = gameObject();
}

void EventVehicleScript::StartActualEvent() {
    EventScript::StartActualEvent();
    SetDepth(0.0f);
    SetBodiesDynamic(gameObject());
    if (!vehicleObject) {
        Log::Error("Can't start vehicle event without a vehicle");
        return;
    }
    VehicleBaseBehaviourScript* drive = GetDrive();
    if (!drive) {
        Log::Info("No veicle com");
        return;
    }
    drive->StartSimulation();
    drive->ApplyTurboBoost(speedMultiplierDuringSimulation);
    drive->_eventObject = gameObject();
}

void EventVehicleScript::Reset() {
    StopAllCoroutines();
    checkpointsCleared = 0;
    retriggerEvent = nullptr;
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->StopSimulation();
    // Undoes StartEventWithDelay, which parks the delay in oldDelay and sets it to 0. A parked 2 s
    // becomes the delay again; 0 means there is nothing to restore.
    if (oldDelay > 0.0f) delay = oldDelay;
    PrepareEvent();
    // Must follow PrepareEvent, which puts the depth back to 0.
    PrepareForEditorMode();
}

void EventVehicleScript::PrepareForEditorMode() { SetDepth(kEditorDepth); }

void EventVehicleScript::SetVisible(bool value) {
    if (GameObject* vehicle = vehicleObject.get()) vehicle->SetActive(value);
}

std::string EventVehicleScript::GetDisplayString() const {
    if (VehicleBaseBehaviourScript* drive = GetDrive()) return drive->displayName;
    // No vehicle at hand: read the template's own.
    GameObject* probe = vehiclePrefab ? vehiclePrefab.Instantiate() : nullptr;
    if (!probe) return kNoVehicleName;
    auto* drive = probe->GetComponentInChildren<VehicleBaseBehaviourScript>(true);
    // The name is copied because the drive it belongs to goes away with the probe on the next
    // line.
    std::string name = drive ? drive->displayName : kNoVehicleName;
    DestroyImmediate(probe);
    return name;
}

void EventVehicleScript::CompleteForVehicle() {
    // A retrigger takes the credit for one completion instead of this event. The handle is cleared
    // before the report, so the next completion goes to the event itself unless a new retrigger
    // has been set.
    if (EventRetrigger* r = retriggerEvent.get()) {
        retriggerEvent = nullptr;
        r->EventCompleted();
        return;
    }
    EventCompleted();
}

void EventVehicleScript::HitFlag(ColoredFlagTarget* target) {
    // The goal flag does nothing until enough checkpoints are cleared: with a count of 2, a touch
    // after 0 or 1 leaves it visible and not hit.
    if (!target || checkpointsCleared < checkpointsCount) return;
    target->Hide();
    target->hit = true;
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->Brake();
    CompleteForVehicle();
}

void EventVehicleScript::HitCheckpoint(ColoredFlagTarget* target, bool stopVehicle, bool changeSpeed, float speedAmount) {
    if (!target) return;
    // In ordered mode the flag's index must equal the number already cleared, so the flag with
    // index 1 is ignored until one other has been taken. An ignored flag stays in play.
    if (orderCheckpoints && RunTime()->IndexForCheckpointFlag(target) != checkpointsCleared) return;
    target->Hide();
    target->hit = true;
    ++checkpointsCleared;
    VehicleBaseBehaviourScript* drive = GetDrive();
    // Stopping takes precedence: a checkpoint with both settings brakes the vehicle and its speed
    // amount is not used.
    if (stopVehicle) {
        if (drive) drive->Brake();
        CompleteForVehicle();
    } else if (changeSpeed && drive) {
        drive->ApplyTurboBoost(speedAmount);
    }
    RunTime()->CheckpointFlagHit(target);
    SFXManager::Instance()->PlayCheckpointCollect();
}

// Swaps the vehicle for a fresh one facing the other way. The old chassis gives position, angle
// and speed values, all read before DestroyVehicle removes it. Without a vehicle or chassis
// nothing changes.
void EventVehicleScript::ToggleDirectionDuringSimulation() {
    VehicleBaseBehaviourScript* old = GetDrive();
    if (!old || !old->_vehicleChassis) {
        Log::Warning("Vehicle event {} has no vehicle to reverse", gameObject()->name());
        return;
    }
    Transform* oldChassis = old->_vehicleChassis->transform();
    // The root goes below the chassis by the template's chassis height. A chassis at y 3 with a
    // template height of 0.5 puts the root at 2.5, and on level ground the new chassis is at 3
    // again.
    Vector3 position = oldChassis->position() - Vector3{0.0f, templateChassisPosition.y, 0.0f};
    float angle = oldChassis->eulerAngles().z;
    float topSpeed = old->GetCurrentMaxMotorSpeed();
    float acceleration = old->GetCurrentMotorAcceleration();

    DestroyVehicle();
    // The new vehicle is placed beside the event rather than below it, so loops over the event's
    // children do not reach its bodies.
    MakeVehicle(transform()->parent());
    VehicleBaseBehaviourScript* drive = GetDrive();
    if (!drive) return;
    GameObject* vehicle = vehicleObject.get();
    vehicle->transform()->SetPosition(position);
    vehicle->transform()->SetEulerAngles({0.0f, 0.0f, angle});
    if (GameObject* chassis = drive->_vehicleChassis.get()) {
        chassis->transform()->SetLocalPosition(templateChassisPosition);
        chassis->transform()->SetLocalEulerAngles(templateChassisEuler);
    }
    // A new vehicle has the template's direction, so the level's setting is applied first and the
    // run's reversal on top. The flag flips on each call: the first reversal toggles the drive,
    // the second leaves the level's direction.
    if (invertDirection) drive->SetDirectionLeft();
    invertDirectionDuringSimulation = !invertDirectionDuringSimulation;
    if (invertDirectionDuringSimulation) drive->ToggleDirection();
    drive->SetSpeedValues(topSpeed, acceleration);
    // Frees the bodies through the drive, since SetKinematic of the event searches only below the
    // event.
    drive->SetKinematic(false);
    UpdateMass();
    drive->StartSimulation();
}

void EventVehicleScript::SetSimulationSpeedMultiplier(float value) {
    // Kept for the next StartActualEvent, which passes it to ApplyTurboBoost; a vehicle already
    // present only has its multipliers reset.
    speedMultiplierDuringSimulation = value;
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->ResetSpeedMultipliers();
}

void EventVehicleScript::SetRetriggerEvent(EventRetrigger* r) { retriggerEvent = r; }

EventRetrigger* EventVehicleScript::GetRetriggerEvent() const { return retriggerEvent.get(); }

void EventVehicleScript::SetKinematic(bool value) {
    for (Rigidbody2D* body : gameObject()->GetComponentsInChildren<Rigidbody2D>(true)) {
        body->SetIsKinematic(value);
        // Speeds are cleared for both values, so a body that is frozen or freed starts from rest.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void EventVehicleScript::UpdateMass() {
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->UpdateMass(massMultiplier);
}

void EventVehicleScript::SetRotation(float angle) { transform()->SetLocalEulerAngles({0.0f, 0.0f, angle}); }

float EventVehicleScript::GetRotation() const { return transform()->localEulerAngles().z; }

void EventVehicleScript::ToggleDirection() {
    // Changes the level's setting as well as the present vehicle, so the vehicle made by the next
    // PrepareEvent faces the same way.
    invertDirection = !invertDirection;
    if (VehicleBaseBehaviourScript* drive = GetDrive()) drive->ToggleDirection();
}

Routine EventVehicleScript::StartEventWithDelay(float thisDelay) {
    co_await Wait::Seconds(thisDelay);
    // The wait above takes the place of the event's own delay, which is set to 0 so that
    // StartEvent begins at once. With thisDelay 1 and delay 2 the start comes after 1 s, not 3.
    oldDelay = delay;
    delay = 0.0f;
    StartEvent();
}

}  // namespace vz::game
