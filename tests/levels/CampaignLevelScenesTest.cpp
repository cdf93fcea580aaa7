/*
 * Checks that campaign levels are built from their level files, that the right scene names are
 * registered, and that a level announces new vehicles and materials on the first visit. Building
 * returns a level object whose components carry the budget and counts. Unlock components in it
 * answer two broadcasts, and a recording panel fixture notes what they show. Unlocks persist
 * between visits within one test, so the order of visits matters there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/CampaignLevelScenes.h"
#include "levels/LevelParametersScript.h"
#include "progress/UnlockMaterial.h"
#include "progress/UnlockNewVehicle.h"
#include "support/EngineFixture.h"
#include "support/RecordingUnlockPanels.h"

namespace vz::game {
namespace {

using Title = UnlockablesManager::UnlockableTitle;

class CampaignLevelScenesTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The result is dropped on purpose: the call makes sure the singleton exists before a test
        // builds a level.
        PrefabManager::Instance();
    }
};

TEST_F(CampaignLevelScenesTest, ASceneLevelIsBuiltFromItsLevelFileWithItsBudgetAndCounts) {
    GameObject* level = CampaignLevelScenes::Build("Easy_001");
    ASSERT_NE(level, nullptr);
    auto params = level->GetComponentsInChildren<LevelParametersScript>(true);
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(params.front()->budgetAvailable, 7500);
    EXPECT_EQ(params.front()->numRoads, 99);
    EXPECT_EQ(params.front()->numSegmentsStrong, 0);
    EXPECT_TRUE(level->CompareTag("Level"));
}

TEST_F(CampaignLevelScenesTest, EveryCampaignSceneEntryAndNoOtherGetsABuilder) {
    CampaignLevelScenes::EnsureRegistered();
    EXPECT_TRUE(SceneManager::HasScene("Easy_001"));
    EXPECT_TRUE(SceneManager::HasScene("Level_035"));
    EXPECT_FALSE(SceneManager::HasScene("110Checkpoint")) << "a JSON entry";
    EXPECT_FALSE(SceneManager::HasScene("Tutorial_01"));
    EXPECT_FALSE(SceneManager::HasScene("Intro_001"));
}

TEST_F(CampaignLevelScenesTest, AnEntryWithoutALevelFileBuildsNothing) {
    // Must be in place before Build, which logs the error naming the level.
    LogCapture log;
    EXPECT_EQ(CampaignLevelScenes::Build("Level_040"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Level_040"));
}

TEST_F(CampaignLevelScenesTest, ALevelIntroducesItsVehiclesAndTheMaterialsItOffers) {
    LevelConfig c;
    c.resources = {5000, 99, 99, 0, 0, 0, 0};
    c.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 1, 1, false, 0, 1, 0, false);
    EXPECT_TRUE(CampaignLevelScenes::UnlockTitlesFor(c).empty()) << "the car, road and wood come with the tutorial";
    c.AddVehicleEvent(Static::VehicleType::DumpTruck, {}, 0, 1, 1, false, 0, 1, 0, false);
    c.AddVehicleEvent(Static::VehicleType::StationWagon, {}, 0, 1, 1, false, 0, 1, 0, false);
    c.AddVehicleEvent(Static::VehicleType::DumpTruck, {}, 0, 1, 1, false, 0, 1, 0, false);
    c.resources.numSegmentsStrong = 4;
    c.resources.numCablesStrong = 99;
    // Vehicles come first in the order of their events, then materials. The dump truck has two
    // events but gives one title, and the car gives none. Any strong segments bring Steel, here 4,
    // and strong cables bring CableStrong.
    EXPECT_EQ(CampaignLevelScenes::UnlockTitlesFor(c),
              (std::vector<Title>{Title::DumpTruck, Title::StationWagon, Title::Steel, Title::CableStrong}));

    // The scene builder places one listening unlock per title.
    GameObject* level = CampaignLevelScenes::Build("Easy_001");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->GetComponentsInChildren<UnlockNewVehicle>(true).empty());
    EXPECT_TRUE(level->GetComponentsInChildren<UnlockMaterial>(true).empty());
}

class CampaignFirstVisit : public vz::testing::UnlockPanelsTest {
protected:
    void SetUp() override {
        UnlockPanelsTest::SetUp();
        PrefabManager::Instance();
    }
    // Enters the level as the world controller does once it has loaded it: "LevelFinishedLoading",
    // then "PerformUnlockables"; the panels shown, each as its kind and title.
    std::vector<std::string> Visit(const char* name) {
        // Drops what earlier visits recorded, so the result covers this visit alone.
        panels.calls.clear();
        GameObject* level = CampaignLevelScenes::Build(name);
        EXPECT_NE(level, nullptr);
        Messenger::Broadcast(StaticStrings::LevelFinishedLoading);
        Messenger::Broadcast(StaticStrings::PerformUnlockables);
        // The level is destroyed and given a frame to go, so that its unlocks do not answer the
        // broadcasts of the next visit.
        Destroy(level);
        Frames(1);
        std::vector<std::string> shown;
        // Keeps the part of each record before the first '|'. A record without one is kept whole,
        // because find then returns npos.
        for (const std::string& call : panels.calls) shown.push_back(call.substr(0, call.find('|')));
        return shown;
    }
};

TEST_F(CampaignFirstVisit, ALevelShowsWhatItIntroducesOnTheFirstVisitOnly) {
    struct Row {
        const char* level;
        std::vector<std::string> first;
    };
    // The order of the rows is part of the test: Hard_001 expects nothing because Easy_010 has
    // already shown the van and steel. Moving it up would change what it shows.
    const Row rows[] = {
        {"Easy_001", {}},
        {"Easy_003", {"vehicle StationWagon"}},
        {"Easy_010", {"vehicle Van", "material Steel"}},
        {"Hard_001", {}},  // the van and steel, met before
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_EQ(Visit(row.level), row.first);
        EXPECT_TRUE(Visit(row.level).empty()) << "a second visit";
    }
}

}  // namespace
}  // namespace vz::game
