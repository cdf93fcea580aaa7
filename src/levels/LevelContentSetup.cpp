#include "levels/LevelContentSetup.h"

#include "engine/scene/GameObject.h"
#include "levels/EventActivatePistons.h"
#include "levels/EventScript.h"

namespace vz::game {

void LevelContentSetup::SetVehicleTemplate(GameObject* /*vehicleEvent*/, const Prefab& /*vehicle*/) {}

void LevelContentSetup::SetCraftTemplate(GameObject* /*shipEvent*/, const Prefab& /*craft*/) {}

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

void LevelContentSetup::SetVehicleEventValues(GameObject* /*event*/, const LevelConfig::VehicleEvent& /*entry*/,
                                              bool /*playMode*/) {}

void LevelContentSetup::SetRetriggerValues(GameObject* /*event*/, const LevelConfig::RetriggerEvent& /*entry*/,
                                           const std::vector<LevelConfig::Checkpoint>& /*checkpoints*/) {}

void LevelContentSetup::SetTargetFlagValues(GameObject* /*flag*/, int /*targetId*/) {}

void LevelContentSetup::SetCheckpointValues(GameObject* /*checkpoint*/, const LevelConfig::Checkpoint& /*entry*/) {}

void LevelContentSetup::SetCustomShapeValues(GameObject* /*shape*/, const LevelConfig::CustomShape& /*entry*/,
                                             Static::Theme /*theme*/) {}

void LevelContentSetup::AddFlagEntry(GameObject* /*flag*/, LevelConfig& /*levelConfig*/) {}

void LevelContentSetup::AddEventEntry(GameObject* event, LevelConfig& levelConfig) {
    if (auto* pistons = event->GetComponent<EventActivatePistons>()) {
        levelConfig.AddPistonEvent(pistons->order, pistons->delay);
    }
}

}  // namespace vz::game
