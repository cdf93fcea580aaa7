#include "ui/hud/WorldControllerLink.h"

#include <algorithm>

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "levels/LevelParametersScript.h"
#include "tutorial/VuzazevOverlay.h"

namespace vz::game {

WorldBehaviourScript* WorldControllerLink::World() const { return FindObjectOfType<WorldBehaviourScript>(false); }

bool WorldControllerLink::IsSimulating() const {
    const WorldBehaviourScript* world = World();
    return world && world->simulating;
}

bool WorldControllerLink::IsResourceAvailable(BrushType brush) const {
    const WorldBehaviourScript* world = World();
    if (world && world->unlimitedMaterials) return true;
    const LevelParametersScript* parameters = FindObjectOfType<LevelParametersScript>(false);
    if (!parameters) return false;
    const auto tools = parameters->MaterialTools(false);
    return std::find(tools.begin(), tools.end(), brush) != tools.end();
}

bool WorldControllerLink::CanStartSimulation() const { return World() && LevelName() != "kelvatwitch"; }

void WorldControllerLink::StartSimulation() {
    WorldBehaviourScript* world = World();
    if (!world || !CanStartSimulation()) return;
    paused_ = false;
    runTimeScale_ = 1.0f;
    world->StartSimulation();
}

void WorldControllerLink::StopSimulation(bool resetPositions, bool saveCameraValues) {
    paused_ = false;
    runTimeScale_ = 1.0f;
    if (WorldBehaviourScript* world = World()) world->StopSimulation(resetPositions, saveCameraValues);
}

void WorldControllerLink::SetPause(bool value) {
    if (!IsSimulating()) return;
    if (value && !paused_) {
        runTimeScale_ = Time::timeScale();
        Time::SetTimeScale(0.0f);
    } else if (!value && paused_) {
        Time::SetTimeScale(runTimeScale_);
    }
    paused_ = value;
    Messenger::Broadcast(value ? StaticStrings::Pause : StaticStrings::Unpause);
}

float WorldControllerLink::TogglePause() {
    SetPause(!paused_);
    return Time::timeScale();
}

void WorldControllerLink::SetTimeScale(float value) {
    runTimeScale_ = value;
    if (paused_) SetPause(false);
    else Time::SetTimeScale(value);
}

bool WorldControllerLink::ToggleGrid() {
    SettingsManager* settings = SettingsManager::Instance();
    WorldBehaviourScript* world = World();
    if (IsTutorial()) return world ? world->snapEnabled : settings->gridSnap;
    const bool value = !(world ? world->snapEnabled : settings->gridSnap);
    if (world) world->snapEnabled = value;
    settings->gridSnap = value;
    settings->SaveChanges();
    return value;
}

bool WorldControllerLink::ToggleStress() {
    SettingsManager* settings = SettingsManager::Instance();
    WorldBehaviourScript* world = World();
    const bool current = world ? world->stressShowing : settings->showStress == 1;
    if (IsTutorial()) return current;
    const bool value = !current;
    if (world) {
        world->stressShowing = value;
        if (world->simulating) world->EnableStressColors(value);
    }
    settings->showStress = value ? 1 : 0;
    settings->SaveChanges();
    return value;
}

std::string WorldControllerLink::LevelName() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->levelName : std::string();
}

LevelManager::LevelCategory WorldControllerLink::LevelCategory() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->levelCategory : LevelManager::LevelCategory::Tutorial;
}

LevelManager::FileType WorldControllerLink::LevelFileType() const {
    const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
    return level ? level->fileType : LevelManager::FileType::Scene;
}

bool WorldControllerLink::IsOverlayShowing() const {
    return VuzazevOverlay::Instance()->IsOverlayShowing();
}

}  // namespace vz::game
