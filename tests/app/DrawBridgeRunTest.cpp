#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/lib/LevelDescription.h"
#include "app/lib/LevelGenerator.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "levels/LevelManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "progress/ProgressStore.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;

// A one-leaf drawbridge: the leaf is hinged on the left bank and lifted by a piston from below it;
// its tip rests on a split anchor in mid-gap. The fixed deck on the split anchor's other half runs
// to the right bank, braced by a strut down to a pier on the leaf's side of the split. The strut is
// listed from the split anchor, so the piece calls the pier its A end once started, and its half is
// the author's choice, not the side it lies on.
constexpr const char* kDrawbridge = R"({"world": "Alpine", "levels": [{
    "name": "Easy_005", "title": "Paddleboat Drawbridge", "lesson": "drawbridge",
    "terrains": [{"terrainType": 0, "index": 0, "pos": [0, 0]}, {"terrainType": 1, "index": 0, "pos": [8, 0]}],
    "anchors": [[0, 0], [0, -2], [8, 0], [3, -2]],
    "vehicleEvents": [{"vehicleType": "Car", "pos": [-6, 0.5], "targetGroup": 1, "group": 2}],
    "pistonEvents": [{"group": 0, "delay": 1}, {"group": 1, "delay": 0}],
    "targetFlags": [{"pos": [13, 0], "id": 1}],
    "materials": {"road": 99, "wood": 99, "steel": 99, "hydraulic": 99},
    "solution": {
        "anchors": [[2, 0], {"pos": [4, 0], "split": true}, [1, 1], [3, 1], [6, 0]],
        "pieces": [["road", 0, 4], ["road", 4, 5], ["wood", 0, 6], ["wood", 6, 4], ["wood", 4, 7], ["wood", 7, 5],
                   ["wood", 6, 7], ["hydraulic", 1, 4, {"rate": 1.3}],
                   ["steel", 5, 3, {"halfA": 1}], ["road", 5, 8], ["steel", 8, 3], ["road", 8, 2]]}}]})";

class DrawBridgeRun : public vz::testing::EngineTest {
protected:
    void TearDown() override {
        MainLoop::ResetEngine();
        PlayerPrefs::Close();
        AppPaths::SetDataRoot({});
        EngineTest::TearDown();
    }

    // The level played from its file, as `--level FILE` plays it, up to the building view.
    WorldBehaviourScript* Enter(const fs::path& levelFile) {
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        AppPaths::SetDataRoot(home.path());
        AppPaths::EnsureFolders();
        PlayerPrefs::Open(AppPaths::PreferencesFile());
        UserProgressManager::Instance()->LoadProgress();
        ProgressStore::SetCurrent(UserProgressManager::Instance());
        if (!SceneManager::HasScene("Empty")) SceneManager::RegisterScene("Empty", [](Scene&) {});
        SceneManager::LoadSceneNow("Empty", LoadSceneMode::Single);
        LevelManager::Instance()->LoadLevelExplicit(LevelManager::Level(levelFile.string(), LevelManager::LevelCategory::Other,
                                                                        "Drawbridge", "", LevelManager::FileType::WorkshopItem, ""));
        WorldBehaviourScript* world = nullptr;
        for (int i = 0; i < 120; ++i) {
            MainLoop::Instance().Frame(1.0 / 60.0);
            world = FindObjectOfType<WorldBehaviourScript>(false);
            if (world && world->levelParameters && !world->IsCameraAnimating() && i > 10) break;
        }
        return world && world->levelParameters ? world : nullptr;
    }

    vz::testing::TempDir home;
};

TEST_F(DrawBridgeRun, TheFixedDeckStaysUpWhileTheLeafLiftsAndComesBackDown) {
    std::string error;
    auto world = LevelDescriptionReader::Read(kDrawbridge, error);
    ASSERT_TRUE(world) << error;
    const LevelDescription& level = world->levels.front();
    const LevelConfig config = LevelGenerator::MakeLevelConfig(level);
    const auto records = LevelGenerator::MakeSolutionRecords(config, level.solution);
    const fs::path file = home.path() / "Drawbridge.json";
    ASSERT_TRUE(FileSystem::WriteFileAtomic(file, config.GETJsonRepresentation()));

    WorldBehaviourScript* controller = Enter(file);
    ASSERT_NE(controller, nullptr);
    int won = 0, failed = 0;
    Messenger::AddListener(StaticStrings::LevelWon, [&won] { ++won; });
    Messenger::AddListener(StaticStrings::LevelFailed, [&failed] { ++failed; });
    controller->LoadUserProgressFromParameters(&records);
    for (int i = 0; i < 3; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    AnchorBehaviourScript* split = nullptr;
    for (const auto& h : controller->_anchors)
        if (auto* a = h ? h->GetComponent<AnchorBehaviourScript>() : nullptr; a && a->shouldSplitForDrawBridge) split = a;
    ASSERT_NE(split, nullptr);

    controller->StartSimulation();
    const double start = Time::timeAsDouble();
    float leafHighest = -10.0f, deckLowest = 10.0f;
    while (!won && !failed && Time::timeAsDouble() - start < 60.0) {
        MainLoop::Instance().Frame(1.0 / 60.0);
        // The twin exists once the run's elements have started, after the camera's move.
        GameObject* twin = split->splitAnchorForDrawBridge.get();
        if (!twin) continue;
        leafHighest = std::max(leafHighest, split->transform()->position().y);
        deckLowest = std::min(deckLowest, twin->transform()->position().y);
    }
    // The leaf's tip (the anchor's own half) rose well clear; the deck's end (the twin) held its height.
    EXPECT_GT(leafHighest, 1.5f);
    EXPECT_GT(deckLowest, -0.2f);
    // Lowered again, the halves met and hinged, and the car crossed with nothing broken.
    ASSERT_EQ(won, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_LT(controller->maxStress, 0.0f) << "a piece broke";
    GameObject* twin = split->splitAnchorForDrawBridge.get();
    ASSERT_NE(twin, nullptr);
    EXPECT_LT(Vector2::Distance(split->transform()->position().xy(), twin->transform()->position().xy()), 0.1f);
    EXPECT_TRUE(twin->GetComponent<AnchorBehaviourScript>()->alreadySnapped);
}

}  // namespace
}  // namespace vz::game
