/*
 * Plays one level from entry to verdict in fixed steps of a sixtieth of a second. Run gets a world
 * from EnterLevel, swaps in the bridge, steps the main loop until a win or failure message or the
 * time limit, then reads the results off the world before Leave resets the engine. All of this
 * works on process-wide engine state, so trials in one process must follow one another, never
 * overlap.
 */
#include "app/lib/LevelTrial.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "levels/EventScript.h"
#include "levels/LevelManager.h"
#include "pieces/PieceTemplates.h"
#include "progress/ProgressStore.h"
#include "progress/UserProgressManager.h"

namespace vz::game {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kEmptyScene = "Empty";

}  // namespace

LevelTrial::Verdict LevelTrial::Run(const std::string& levelName, const std::vector<ObjectSaveParameters>& bridge,
                                    const std::filesystem::path& dataFolder, double maxSeconds,
                                    const FrameObserver& observer) {
    Verdict verdict;
    WorldBehaviourScript* world = EnterLevel(levelName, dataFolder);
    // EnterLevel has already set the data root and opened the preferences, so a failed entry needs
    // Leave too. The untouched verdict reads as neither won nor failed.
    if (!world) {
        Leave();
        return verdict;
    }
    // Listened to once the world scene is in: its load drops the listeners of the scene before.
    int won = 0, failed = 0;
    Messenger::AddListener(StaticStrings::LevelWon, [&won] { ++won; });
    Messenger::AddListener(StaticStrings::LevelFailed, [&failed] { ++failed; });
    world->LoadUserProgressFromParameters(&bridge);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(kFrame);
    // Counted from the rebuilt bridge, not from the argument, so dropped records do not count.
    for (const ObjectSaveParameters& r : world->SnapshotBridge()) verdict.pieces += r.objectType != 0;
    verdict.spent = world->CalculateTotalSpentMoney();
    verdict.budget = world->GetTotalBudgetAvailable();
    if (world->currentLevelGroup) verdict.events = static_cast<int>(world->currentLevelGroup->GetComponentsInChildren<EventScript>(true).size());

    if (observer) observer(-1.0);
    world->StartSimulation();
    const double start = Time::timeAsDouble();
    // Running out of time leaves both counters at zero, which gives a verdict with won and failed
    // both false.
    while (!won && !failed && Time::timeAsDouble() - start < maxSeconds) {
        MainLoop::Instance().Frame(kFrame);
        if (observer) observer(Time::timeAsDouble() - start);
    }
    // A failure is broadcast a second after the fall; a win that a late fall undoes is no win.
    for (int i = 0; won && !failed && i < 90; ++i) MainLoop::Instance().Frame(kFrame);
    verdict.seconds = Time::timeAsDouble() - start;
    verdict.won = won > 0 && failed == 0;
    verdict.failed = failed > 0;
    verdict.maxStressPercent = world->GetMaxStressDuringLastSimulationPercentage();
    verdict.broke = world->maxStress >= 0.0f;
    if (verdict.won) {
        verdict.state = 1;
        // A budget of 0 means no limit. With a budget of 10000, spending 9000 gives 3, or 2 if
        // something broke; spending 11000 stays at 1.
        if (verdict.budget == 0 || verdict.spent <= verdict.budget) verdict.state = verdict.broke ? 2 : 3;
    }
    Leave();
    return verdict;
}

WorldBehaviourScript* LevelTrial::EnterLevel(const std::string& levelName, const std::filesystem::path& dataFolder) {
    MainLoop::ResetEngine();
    PhysicsWorld::Reset();
    // The data root comes first so that preferences and progress are read from this trial's
    // folder.
    AppPaths::SetDataRoot(dataFolder);
    AppPaths::EnsureFolders();
    PlayerPrefs::Open(AppPaths::PreferencesFile());
    UserProgressManager* progress = UserProgressManager::Instance();
    progress->LoadProgress();
    ProgressStore::SetCurrent(progress);
    if (!SceneManager::HasScene(kEmptyScene)) SceneManager::RegisterScene(kEmptyScene, [](Scene&) {});
    SceneManager::LoadSceneNow(kEmptyScene, LoadSceneMode::Single);
    LevelManager::Instance()->LoadLevelByName(levelName);
    // The world scene comes in at the end of the first frame; the level and its camera after that.
    WorldBehaviourScript* world = nullptr;
    for (int i = 0; i < 120; ++i) {
        MainLoop::Instance().Frame(kFrame);
        world = FindObjectOfType<WorldBehaviourScript>(false);
        // The earliest exit is at i = 11, after twelve frames. If the camera is still moving after
        // all 120, the world is returned anyway as long as it has its level parameters.
        if (world && world->levelParameters && !world->IsCameraAnimating() && i > 10) break;
    }
    return world && world->levelParameters ? world : nullptr;
}

// Ends the life of the world EnterLevel returned, so read everything from it first. The engine is
// reset while the preferences are still open and the data root still set.
void LevelTrial::Leave() {
    MainLoop::ResetEngine();
    PlayerPrefs::Close();
    AppPaths::SetDataRoot({});
}

}  // namespace vz::game
