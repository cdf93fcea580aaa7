// What the result screens, the ways out of a level and the HUD's panels ask of the real game.
#include "engine/storage/AppPaths.h"
#include "core/SettingsManager.h"
#include "core/Static.h"
#include "engine/net/ServiceConfig.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "levels/LevelLoader.h"
#include "levels/NodeEventManager.h"
#include "progress/StatsManager.h"
#include "progress/UserProgressManager.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {
namespace {

// Searched for on each call and not cached. Null when the search finds nothing, which is why the
// four methods that use it test the result first.
UserProgressManager* Progress() { return FindObjectOfType<UserProgressManager>(false); }

// Builds a fresh ServiceConfig from two files of the same name, one in the resource folder and one
// in the data folder, then returns the value for the key. Nothing is kept between calls, so a
// changed file counts from the next request on, at the price of loading the configuration each
// time.
std::string ServiceSetting(std::string_view key) {
    ServiceConfig config;
    config.Load(AppPaths::ResourceFolder() / "config.json", AppPaths::DataFolder() / "config.json");
    return config.Get(key);
}

}  // namespace

// The 0 given without a world looks the same as a run that put no stress on the bridge.
float WorldControllerLink::MaxStressDuringLastSimulationPercentage() const {
    const WorldBehaviourScript* world = World();
    return world ? world->GetMaxStressDuringLastSimulationPercentage() : 0.0f;
}

float WorldControllerLink::FootprintForBridge() const {
    const WorldBehaviourScript* world = World();
    return world ? world->GetFootprintForBridge() : 0.0f;
}

int WorldControllerLink::TotalBudget() const {
    const WorldBehaviourScript* world = World();
    // Without a world the budget is 0, not "unlimited"; a caller that divides by it has to allow
    // for that.
    return world ? world->GetTotalBudgetAvailable() : 0;
}

bool WorldControllerLink::HasNextLevel() const {
    // A catalogue entry whose level file is not there yet cannot be swapped in: offering it would
    // take the interface away and leave the won level standing with nothing to press.
    const LevelManager::Level* next = LevelManager::Instance()->GetNextLevel();
    // The pointer is tested first because the right-hand side reads next->levelName. Only the
    // presence of the text matters here; the text itself is dropped. With no next entry the answer
    // is false and no file is looked for.
    return next && LevelLoader::ReadLevelText(next->levelName).has_value();
}

bool WorldControllerLink::HasCompletedTutorial() const { return LevelManager::Instance()->HasCompletedTutorial(); }

void WorldControllerLink::SaveToBudgetSaveSlot() {
    if (WorldBehaviourScript* world = World()) world->SaveToBudgetSaveSlot();
}

void WorldControllerLink::SaveToAutoSaveSlot() {
    if (WorldBehaviourScript* world = World()) world->SaveToAutoSaveSlot();
}

std::string WorldControllerLink::SaveUserProgressToBase64String() {
    const WorldBehaviourScript* world = World();
    // The empty string stands for "no world to save from".
    return world ? world->SaveUserProgressToBase64String() : std::string();
}

void WorldControllerLink::UploadStatsForLevel(const std::string& levelName, int budget, float maxStress,
                                              float footprint, const std::string& saveText, int k) {
    // No world is needed: the figures were gathered by the caller and go on unchanged, in the same
    // order.
    StatsManager::Instance()->UploadStatsForLevel(levelName, budget, maxStress, footprint, saveText, k);
}

const StatsContainer* WorldControllerLink::BudgetHistogram(StatsType type) const {
    // The level is taken from the level manager now, not from the time the bridge was finished.
    // Once the active level has moved on, the same call asks for the new level's figures.
    return StatsManager::Instance()->GetStatsContainerForLevel(LevelManager::Instance()->CurrentActiveLevel(), type);
}

bool WorldControllerLink::ShouldShowRatePanel() {
    UserProgressManager* progress = Progress();
    // Without a progress manager the answer is false, so the rating panel is not asked for.
    return progress && progress->ShouldShowRatePanel();
}

void WorldControllerLink::SetLastVersionRated(int version) {
    // Without a progress manager the version is dropped, not kept for later, so the caller cannot
    // assume it was stored.
    if (UserProgressManager* progress = Progress()) progress->SetLastVersionRated(version);
}

void WorldControllerLink::SetCurrentWorldIndex(int index) {
    // Dropped in the same way when there is no progress manager.
    if (UserProgressManager* progress = Progress()) progress->SetCurrentWorldIndex(index);
}

void WorldControllerLink::SaveUserProgressNow() {
    if (UserProgressManager* progress = Progress()) progress->SaveUserProgress(true);
}

// Goes straight to the level manager, so the call is made even when the scene has no world
// controller. LoadMainMenu() and LoadLevelSelectScene() work the same way, which keeps the ways
// out of a level open.
void WorldControllerLink::ProgressToNextLevel() { LevelManager::Instance()->ProgressToNextLevel(); }

void WorldControllerLink::ExecuteLevelSwap() {
    if (WorldBehaviourScript* world = World()) world->ExecuteLevelSwap();
}

void WorldControllerLink::DestroyUpcomingLevelGroup() {
    if (WorldBehaviourScript* world = World()) world->DestroyUpcomingLevelGroup();
}

void WorldControllerLink::ExitingWorld() {
    if (WorldBehaviourScript* world = World()) world->ExitingWorld();
}

void WorldControllerLink::LineTracerClear() {
    // The traced lines are reached through their own manager, so this works independently of
    // World().
    if (auto* lines = FindObjectOfType<LinesCanvasManager>(false)) lines->LineTracerClear();
}

void WorldControllerLink::LoadMainMenu() { LevelManager::Instance()->LoadMainMenu(); }

void WorldControllerLink::LoadLevelSelectScene() { LevelManager::Instance()->LoadLevelSelectScene(); }

void WorldControllerLink::QuitApplication() { Application::Quit(); }

void WorldControllerLink::StopSimulationIfNeeded() {
    // The test keeps StopSimulation() from running on an idle world. The two true values ask for
    // the pieces' positions to be reset and the camera values to be saved.
    if (IsSimulating()) StopSimulation(true, true);
}

void WorldControllerLink::InterruptSelectionAndPasting() {
    if (WorldBehaviourScript* world = World()) world->InterruptSelectionAndPasting();
}

void WorldControllerLink::GUIReset() {
    if (WorldBehaviourScript* world = World()) world->GUIReset();
}

void WorldControllerLink::GUILoadSolution() {
    if (WorldBehaviourScript* world = World()) world->GUILoadSolution();
}

void WorldControllerLink::GUISaveSolution() {
    if (WorldBehaviourScript* world = World()) world->GUISaveSolution();
}

// The world loads the replay's save from the settings store one frame later and then forgets it.
void WorldControllerLink::ForceLoadReplaySolution(const std::string& saveText) {
    WorldBehaviourScript* world = World();
    // Leaving before the store is touched matters: without a world nothing would pick the replay
    // up, and its text would wait in the settings for some later load.
    if (!world) return;
    // Must come before the world is told to load, because the world receives no text itself and
    // finds it only in the store.
    SettingsManager::Instance()->SetSaveFileFromReplay(saveText);
    world->ForceLoadReplaySolution();
}

void WorldControllerLink::ForceLoadWorkshopSolution() {
    if (WorldBehaviourScript* world = World()) world->ForceLoadWorkshopSolution();
}

void WorldControllerLink::SetCameraPreset(Static::CameraPreset preset) {
    if (WorldBehaviourScript* world = World()) world->SetCameraPreset(preset);
}

void WorldControllerLink::LevelDescriptionDismissed() {
    if (WorldBehaviourScript* world = World()) world->LevelDescriptionDismissed();
}

std::vector<int> WorldControllerLink::ActiveGroupIDs() const {
    const auto* events = FindObjectOfType<NodeEventManager>(false);
    // A missing manager and a manager with no active groups give the same empty list.
    return events ? events->GetActiveGroupIDs() : std::vector<int>{};
}

// Both service addresses come from the configuration files through ServiceSetting(), so they can
// differ between installations without a change in the code.
std::string WorldControllerLink::GalleryServiceUrl() const { return ServiceSetting("galleryServiceUrl"); }

std::string WorldControllerLink::StoreRatingUrl() const { return ServiceSetting("storeRatingUrl"); }

void WorldControllerLink::OpenURL(const std::string& url) { Platform::OpenURL(url); }

}  // namespace vz::game
