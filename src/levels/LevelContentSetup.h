#pragma once

#include <vector>

#include "core/Prefab.h"
#include "core/Static.h"
#include "levels/LevelConfig.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// Where level content meets the components of the events, goal flags, boats and custom shapes: the
// values the factories, the loader and the level snapshot write into or read from them. Each
// operation looks its component up on the object or its children and does nothing without it.
class LevelContentSetup {
public:
    LevelContentSetup() = delete;

    // --- Factories ---
    static void SetVehicleTemplate(GameObject* vehicleEvent, const Prefab& vehicle);
    static void SetCraftTemplate(GameObject* shipEvent, const Prefab& craft);

    // --- Loading ---
    // The first EventScript: its group and target id (active children only, as vehicles are found).
    static void SetEventGroupAndTarget(GameObject* event, int group, int targetId);
    // The first EventScript, inactive children included: its group and delay.
    static void SetEventGroupAndDelay(GameObject* event, int group, float delay);
    // The vehicle event's drive values from the entry; in play mode also its direction and rotation.
    static void SetVehicleEventValues(GameObject* event, const LevelConfig::VehicleEvent& entry, bool playMode);
    // The retrigger's target and checkpoint ids, and the settings of the last checkpoint of that id.
    static void SetRetriggerValues(GameObject* event, const LevelConfig::RetriggerEvent& entry,
                                   const std::vector<LevelConfig::Checkpoint>& checkpoints);
    static void SetTargetFlagValues(GameObject* flag, int targetId);
    static void SetCheckpointValues(GameObject* checkpoint, const LevelConfig::Checkpoint& entry);
    static void SetCustomShapeValues(GameObject* shape, const LevelConfig::CustomShape& entry, Static::Theme theme);

    // --- Snapshot ---
    // A child of the layout container tagged "TargetFlag": a goal flag or a checkpoint entry.
    static void AddFlagEntry(GameObject* flag, LevelConfig& levelConfig);
    // A child of the events container: the entry of the first event component it carries.
    static void AddEventEntry(GameObject* event, LevelConfig& levelConfig);
};

}  // namespace vz::game
