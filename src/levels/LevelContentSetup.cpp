/*
 * Carries values between level records and the scene components that act on them, in both
 * directions and without state of its own. The Set methods push a template or a record entry into
 * an event, flag, checkpoint or custom shape object. The Add methods do the reverse for a
 * snapshot, reading the components and appending entries to a LevelConfig. A value survives a save
 * and load when both directions use the same component field, so a field added on one side usually
 * needs its counterpart on the other.
 */
#include "levels/LevelContentSetup.h"

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "creator/SandboxCustomShape.h"
#include "engine/scene/GameObject.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventActivatePistons.h"
#include "levels/EventRetrigger.h"
#include "levels/EventScript.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"

namespace vz::game {
namespace {

Vector2 PositionOf(const GameObject* go) { return Utilities::V3toV2(go->transform()->position()); }

}  // namespace

// AddEventEntry later derives the saved vehicle type from this prefab, not from the vehicleType
// field that SetVehicleEventValues writes.
void LevelContentSetup::SetVehicleTemplate(GameObject* vehicleEvent, const Prefab& vehicle) {
    if (auto* event = vehicleEvent->GetComponentInChildren<EventVehicleScript>(true)) event->vehiclePrefab = vehicle;
}

// One field serves boats and aircraft alike; AddEventEntry asks the prefab which of the two it is.
void LevelContentSetup::SetCraftTemplate(GameObject* shipEvent, const Prefab& craft) {
    if (auto* event = shipEvent->GetComponentInChildren<EventShip>(true)) event->shipPrefab = craft;
}

// The group is stored as the script's order, and the delay is left alone; for vehicles
// SetVehicleEventValues supplies it.
void LevelContentSetup::SetEventGroupAndTarget(GameObject* event, int group, int targetId) {
    if (auto* script = event->GetComponentInChildren<EventScript>(false)) {
        script->order = group;
        script->targetId = targetId;
    }
}

void LevelContentSetup::SetEventGroupAndDelay(GameObject* event, int group, float delay) {
    if (auto* script = event->GetComponentInChildren<EventScript>(true)) {
        script->order = group;
        script->delay = delay;
    }
}

void LevelContentSetup::SetVehicleEventValues(GameObject* event, const LevelConfig::VehicleEvent& entry,
                                              bool playMode) {
    // Outside play mode the direction and rotation on the component stay as they were. This lookup
    // takes the component on the event object itself, not on a child.
    if (playMode) {
        if (auto* root = event->GetComponent<EventVehicleScript>()) {
            // Both values are applied one way: an entry that is not flipped, or has rotation 0,
            // leaves what the component already holds, while a rotation of 90 calls
            // SetRotation(90).
            if (entry.flipped) root->invertDirection = true;
            if (entry.rotation != 0.0f) root->SetRotation(entry.rotation);
        }
    }
    // A separate lookup that also reaches active children, so the drive values below can be set
    // even when the play mode branch found nothing on the object itself.
    auto* vehicle = event->GetComponentInChildren<EventVehicleScript>(false);
    if (!vehicle) return;
    vehicle->speedMultiplier = entry.speedMultiplier;
    vehicle->massMultiplier = entry.weightMultiplier;
    vehicle->vehicleType = entry.vehicleType;
    vehicle->delay = entry.delay;
    vehicle->orderCheckpoints = entry.orderCheckpoints;
}

void LevelContentSetup::SetRetriggerValues(GameObject* event, const LevelConfig::RetriggerEvent& entry,
                                           const std::vector<LevelConfig::Checkpoint>& checkpoints) {
    auto* retrigger = event->GetComponentInChildren<EventRetrigger>(true);
    if (!retrigger) return;
    retrigger->targetId = entry.targetId;
    retrigger->checkpointId = entry.checkpointId;
    // The loop runs to the end on purpose of the last match winning: with checkpoint ids 1, 3, 3
    // and a wanted id of 3, the third entry's settings remain. Without a match the retrigger keeps
    // its previous settings.
    for (const LevelConfig::Checkpoint& k : checkpoints) {
        if (k.id != entry.checkpointId) continue;
        retrigger->reverse = k.reverse;
        retrigger->changeSpeed = k.changeSpeed;
        retrigger->speedAmount = k.changeSpeedAmount;
    }
}

void LevelContentSetup::SetTargetFlagValues(GameObject* flag, int targetId) {
    if (auto* target = flag->GetComponentInChildren<ColoredFlagTarget>(true)) target->targetId = targetId;
}

void LevelContentSetup::SetCheckpointValues(GameObject* checkpoint, const LevelConfig::Checkpoint& entry) {
    auto* target = checkpoint->GetComponentInChildren<ColoredFlagTarget>(true);
    if (!target) return;
    target->checkpointId = entry.id;
    target->targetId = entry.targetId;
    target->triggerGroupID = entry.triggerGroupId;
    target->checkpointReverse = entry.reverse;
    target->checkpointStop = entry.stop;
    target->checkpointChangeSpeed = entry.changeSpeed;
    target->checkpointChangeSpeedAmount = entry.changeSpeedAmount;
    // Has to stay last, so that whatever it reads from the target is already the entry's data.
    target->UpdateMeshes();
}

void LevelContentSetup::SetCustomShapeValues(GameObject* shape, const LevelConfig::CustomShape& entry,
                                             Static::Theme theme) {
    auto* custom = shape->GetComponentInChildren<SandboxCustomShape>(true);
    if (!custom) return;
    custom->isDynamic = entry.isDynamic;
    custom->SetShapeMass(entry.mass);
    // An entry without points keeps the shape's present collider, whereas a list that is present
    // but empty is still handed over.
    if (entry.points) custom->SetColliderPoints(*entry.points);
    custom->SetCollideWithRoad(entry.collideWithRoad);
    // The colour comes from the level's theme; nothing in the entry is consulted for it.
    custom->SetColor(Utilities::GetTerrainColorForTheme(theme));
}

// The target must sit on the flag object itself here, while the setters also accept one on a
// child. Flag types other than Normal are written as checkpoints.
void LevelContentSetup::AddFlagEntry(GameObject* flag, LevelConfig& levelConfig) {
    auto* target = flag->GetComponent<ColoredFlagTarget>();
    if (!target) return;
    const Vector2 pos = PositionOf(flag);
    if (target->flagType == ColoredFlagTarget::FlagType::Normal) {
        levelConfig.AddTargetFlag(pos, target->targetId);
        return;
    }
    // Stop comes before reverse in this call, the opposite of the order in SetCheckpointValues.
    // Both are flags, so a swap would compile without complaint.
    levelConfig.AddCheckpoint(pos, target->checkpointId, target->targetId, target->triggerGroupID,
                              target->checkpointStop, target->checkpointReverse, target->checkpointChangeSpeed,
                              target->checkpointChangeSpeedAmount);
}

// The order of the tests decides for an object with several event components: a vehicle wins over
// a retrigger, and one entry is added at most. An object with none of the four adds nothing.
// PrefabManager is dereferenced at once, so it must exist before a snapshot is taken.
void LevelContentSetup::AddEventEntry(GameObject* event, LevelConfig& levelConfig) {
    const PrefabManager& prefabs = *PrefabManager::Instance();
    const Vector2 pos = PositionOf(event);
    if (auto* vehicle = event->GetComponent<EventVehicleScript>()) {
        levelConfig.AddVehicleEvent(prefabs.GetVehicleTypeForPrefab(vehicle->vehiclePrefab), pos, vehicle->order,
                                    vehicle->targetId, vehicle->speedMultiplier, vehicle->invertDirection,
                                    vehicle->GetRotation(), vehicle->massMultiplier, vehicle->delay,
                                    vehicle->orderCheckpoints);
    } else if (auto* pistons = event->GetComponent<EventActivatePistons>()) {
        // Piston events are stored without a position.
        levelConfig.AddPistonEvent(pistons->order, pistons->delay);
    } else if (auto* ship = event->GetComponent<EventShip>()) {
        if (prefabs.IsPrefabAirplane(ship->shipPrefab))
            levelConfig.AddAirplaneEvent(prefabs.GetAirplaneTypeForPrefab(ship->shipPrefab), pos, ship->order, ship->delay);
        else
            levelConfig.AddShipEvent(prefabs.GetShipTypeForPrefab(ship->shipPrefab), pos, ship->order, ship->delay);
    } else if (auto* retrigger = event->GetComponent<EventRetrigger>()) {
        // The checkpoint's reverse and speed settings are not saved here, as SetRetriggerValues
        // takes them from the checkpoint list again.
        levelConfig.AddRetriggerEvent(retrigger->checkpointId, retrigger->order, retrigger->targetId, retrigger->delay);
    }
}

}  // namespace vz::game
