#pragma once

#include <cstdint>
#include <string>

#include "core/Prefab.h"
#include "core/Static.h"
#include "engine/math/Vector3.h"
#include "levels/EventScript.h"
#include "levels/VehicleFlagReceiver.h"

namespace vz::game {

class EventRetrigger;
class VehicleBaseBehaviourScript;

// The event of a vehicle: it makes the vehicle from its template at the event's place, lets it drive
// when its group starts (after its delay) to the goal flag of its target id through that target's
// checkpoints, and reports completion when the vehicle arrives. Retrigger events can restart,
// reverse and speed it up during a run; it then completes the retrigger event instead.
class EventVehicleScript : public EventScript, public VehicleFlagReceiver {
public:
    Prefab vehiclePrefab;
    Static::VehicleType vehicleType = Static::VehicleType::Car;
    // The vehicle drives to the left.
    bool invertDirection = false;
    bool createHighliter = false;  // kept for level data; not read
    // Factor on the vehicle's top speed and acceleration step.
    float speedMultiplier = 1.0f;
    bool kinematicPreview = false;  // kept for level data; not read
    // Factor on the vehicle's masses.
    float massMultiplier = 1.0f;
    // Checkpoints count only in their order under the level's layout.
    bool orderCheckpoints = false;
    // The label above the vehicle (made by the world controller or the level creator).
    Handle<GameObject> numberIndicator;

    // Listens for "PrepareForConstruction", so every vehicle is made afresh whenever the world
    // returns to building mode.
    void Start() override;
    void OnDestroy() override;

    // A fresh, frozen vehicle at the event's place, turned left when the event says so.
    void PrepareEvent() override;
    // Unfreezes the vehicle and lets it drive, boosted by the run's speed factor.
    void StartActualEvent() override;
    // Stops the vehicle and replaces it by a fresh one at the start.
    void Reset() override;
    void SetVisible(bool value) override;
    void PrepareForSimulationMode() override;
    void PrepareForEditorMode() override;
    // The vehicle's display name, or "VEHICLE" when its template has no drive.
    std::string GetDisplayString() const override;

    // The vehicle met its goal flag: taken only once every checkpoint is cleared (else the vehicle
    // drives on through it); the vehicle brakes and the event, or the retrigger event that
    // restarted the vehicle, completes.
    void HitFlag(ColoredFlagTarget* target) override;
    // The vehicle met one of its checkpoints: counted (only in its place among the target's
    // checkpoints when the event orders them), then it stops the vehicle and completes as a goal
    // flag would, or changes its speed; its trigger group starts.
    void HitCheckpoint(ColoredFlagTarget* target, bool stopVehicle, bool changeSpeed, float speedAmount) override;

    // A retrigger reversed the vehicle mid-run: a fresh one takes the old one's place, turn and
    // speed and drives the other way; successive reversals alternate.
    void ToggleDirectionDuringSimulation();
    // The speed factor of the next actual start; the drive returns to its own top speed.
    void SetSimulationSpeedMultiplier(float value);
    void SetRetriggerEvent(EventRetrigger* r);
    EventRetrigger* GetRetriggerEvent() const;

    // Every body below the event: kinematic or not, at rest.
    void SetKinematic(bool value);
    // The drive's masses times massMultiplier.
    void UpdateMass();
    void SetRotation(float angle);
    float GetRotation() const;
    // The level creator's flip: flips invertDirection and mirrors the placed vehicle.
    void ToggleDirection();

    GameObject* GetVehicleObject() const { return vehicleObject.get(); }
    VehicleBaseBehaviourScript* GetDrive() const;
    void SetCheckpointsCount(int32_t val) { checkpointsCount = val; }
    int32_t GetCheckpointsCount() const { return checkpointsCount; }
    int32_t GetCheckpointsCleared() const { return checkpointsCleared; }
    float GetSimulationSpeedMultiplier() const { return speedMultiplierDuringSimulation; }
    bool IsReversedDuringSimulation() const { return invertDirectionDuringSimulation; }

    // Waits thisDelay seconds, then starts at once with the delay moved aside until the next reset.
    Routine StartEventWithDelay(float thisDelay);

private:
    // The event, or the retrigger event that restarted the vehicle, reports; the link is cleared.
    void CompleteForVehicle();
    void MakeVehicle(Transform* parent);
    void DestroyVehicle();
    void SetDepth(float z);

    Handle<GameObject> vehicleObject;
    bool invertDirectionDuringSimulation = false;
    float speedMultiplierDuringSimulation = 1.0f;
    float oldDelay = 0.0f;
    int32_t checkpointsCount = 0;
    int32_t checkpointsCleared = 0;
    Handle<EventRetrigger> retriggerEvent;
    // The chassis's local pose in the template, for placing a reversed vehicle.
    Vector3 templateChassisPosition;
    Vector3 templateChassisEuler;
};

}  // namespace vz::game
