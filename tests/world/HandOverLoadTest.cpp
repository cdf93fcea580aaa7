#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "levels/LevelManager.h"
#include "levels/RecordingProgress.h"
#include "pieces/BaseConnectingPiece.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Level = LevelManager::Level;
using Record = WorldBehaviourScript::ObjectSaveParameters;

std::string Fixture(const char* name) { return std::string(VZ_SOURCE_DIR) + "/tests/world/fixtures/" + name; }

// A road deck over the fixture level's anchors 5 (0, 0) and 6 (4, 0), through a player anchor.
std::vector<Record> Deck() {
    return {Record(8, 0, 0, {2, 0}, 0), Record(9, 5, 8, {}, 1), Record(10, 8, 6, {}, 1)};
}

// Levels entered through the world scene, as the game enters them, with a fresh data folder.
class HandOverLoads : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        Screen::SetSize(1280, 720);
        AppPaths::SetDataRoot(temp.path());
    }
    void TearDown() override {
        EngineTest::TearDown();
        AppPaths::SetDataRoot({});
        AppPaths::SetResourceRoot({});
        SettingsManager::Instance()->ClearSaveFileFromReplay();
    }
    static void EnterFile(const char* fixture) {
        LevelManager::Instance()->LoadLevelExplicit(
            Level(Fixture(fixture), LevelManager::LevelCategory::Other, "Fixture", "", LevelManager::FileType::WorkshopItem, ""));
    }
    // Frames until the world controller has started; the frame it starts in is run whole.
    static WorldBehaviourScript* RunToTheWorldsFirstFrame() {
        for (int i = 0; i < 5; ++i) {
            Frames(1);
            WorldBehaviourScript* world = FindObjectOfType<WorldBehaviourScript>(false);
            if (world && world->hasStarted()) return world;
        }
        return nullptr;
    }
    static size_t Roads(WorldBehaviourScript* world) { return world->_roads.size(); }

    vz::testing::TempDir temp;
    std::unique_ptr<testing::RecordingProgress> progress = std::make_unique<testing::RecordingProgress>();
};

TEST_F(HandOverLoads, WorkshopAndReplayBridgesComeAtTheEndOfTheWorldsFirstFrame) {
    const std::string deck = UserProgressManager::MakeSaveFileWithObjects(Deck(), "", "");
    struct Row {
        const char* what;
        bool workshop;
        bool replay;
    };
    for (const Row& r : {Row{"workshop item", true, false}, Row{"replay", false, true}, Row{"both", true, true}}) {
        SCOPED_TRACE(r.what);
        MainLoop::ResetEngine();
        SetUp();
        EnterFile("no_clash.json");
        LevelManager* levels = LevelManager::Instance();
        levels->SetAutoLoadSolution(r.workshop);
        levels->SetWorkshopPublishedSaveFile(r.workshop ? deck : "");
        SettingsManager::Instance()->SetSaveFileFromReplay(r.replay ? deck : "");
        WorldBehaviourScript* world = RunToTheWorldsFirstFrame();
        ASSERT_NE(world, nullptr);
        // Built onto the level's anchors once the level set-up gave them their ids; loaded once.
        ASSERT_EQ(Roads(world), 2u);
        auto* road = world->_roads.front()->GetComponent<BaseConnectingPiece>();
        EXPECT_EQ(road->anchorA.get(), world->FindGameObjectByID(5));
        EXPECT_EQ(world->_anchors.size(), 1u);
        // The replay's text is used up; the workshop's stays for the embedded-solution button.
        EXPECT_TRUE(SettingsManager::Instance()->GetSaveFileFromReplay().empty());
        EXPECT_EQ(levels->GetWorkshopPublishedSaveFile().empty(), !r.workshop);
        if (r.workshop) {
            world->ForceLoadWorkshopSolution();
            Frames(1);
            EXPECT_EQ(Roads(world), 2u) << "a second load over the same bridge changes nothing";
        }
    }
}

TEST_F(HandOverLoads, TheAutosaveComesBackWhenTheSettingAsksForIt) {
    // A built-in level file, so the level is neither a workshop item nor excluded from autosaves.
    vz::testing::TempDir resources;
    std::filesystem::create_directories(resources.path() / "levels");
    std::filesystem::copy_file(Fixture("no_clash.json"), resources.path() / "levels" / "Fixture_001.json");
    AppPaths::SetResourceRoot(resources.path());
    for (bool autoload : {true, false}) {
        SCOPED_TRACE(autoload ? "autoload on" : "autoload off");
        MainLoop::ResetEngine();
        SetUp();
        AppPaths::SetResourceRoot(resources.path());
        ASSERT_TRUE(UserProgressManager::SaveCampaignLevelProgressToFullFilePath(
            Deck(), UserProgressManager::GetAutoSaveSlotForLevelName("Fixture_001"), ""));
        SettingsManager::Instance()->autoload = autoload;
        LevelManager::Instance()->LoadLevelExplicit(
            Level("Fixture_001", LevelManager::LevelCategory::Alpine, "Fixture", "", LevelManager::FileType::JSON, ""));
        WorldBehaviourScript* world = RunToTheWorldsFirstFrame();
        ASSERT_NE(world, nullptr);
        ASSERT_EQ(world->_staticAnchors.size(), 3u);
        // The autosave comes a frame after the set-up, where a bridge placed by the runner comes.
        EXPECT_EQ(Roads(world), 0u);
        Frames(1);
        EXPECT_EQ(Roads(world), autoload ? 2u : 0u);
        // The loaded bridge is priced at the end of the next frame.
        Frames(1);
        EXPECT_EQ(world->budgetSpent, autoload ? 800 : 0);
    }
}

}  // namespace
}  // namespace vz::game
