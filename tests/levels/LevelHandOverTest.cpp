/*
 * Checks what the level manager carries from one scene to the next: workshop id and save file,
 * auto-load flag, god mode and sandbox layout path. The tests set these values, ask for a level
 * and read the manager back at once, because the current level changes within the call; loaded
 * scenes are inspected after a few frames. The fixture's scene builders append to one shared list,
 * which shows what was really built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ParameterManager.h"
#include "core/PrefabManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelManager.h"
#include "levels/RecordingProgress.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using testing::RecordingProgress;
using State = LevelManager::CompletionState;

class LevelHandOverTest : public vz::testing::EngineTest {
protected:
    // Each builder captures its name by value because the loop variable is gone by the time a
    // scene is built. The copied pointer stays good since it refers to a string literal.
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        manager = LevelManager::Instance();
        // Level scenes stand in as empty ones that note that they were built.
        for (const char* name : {"Easy_001", "Sandbox", "Intro_001", "Tutorial_01", "Tutorial_05", "Tutorial_07",
                                 "LevelSelect"})
            SceneManager::RegisterScene(name, [this, name](Scene&) { built.push_back(name); });
    }
    // Gives all four values something other than what a cleared manager reports (0, empty, false,
    // false), so later checks can tell kept from cleared.
    void HandOverEverything() {
        manager->SetWorkshopPublishedFileID(77);
        manager->SetWorkshopPublishedSaveFile("bridge");
        manager->SetAutoLoadSolution(true);
        manager->EnableGodMode();
    }
    std::string Current() const {
        return manager->CurrentActiveLevel() ? manager->CurrentActiveLevel()->levelName : "none";
    }
    static std::vector<std::string> LoadedSceneNames() {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->name());
        return names;
    }
    static bool Loaded(std::string_view name) { return SceneManager::GetSceneByName(name) != nullptr; }

    // Constructed with the fixture, hence before SetUp asks for the level manager.
    std::unique_ptr<RecordingProgress> progress = std::make_unique<RecordingProgress>();
    LevelManager* manager = nullptr;
    std::vector<std::string> built;
};

TEST_F(LevelHandOverTest, EnteringALevelClearsTheHandOverAndLoadsTheWorldScene) {
    manager->LoadSandboxWithLayoutAtPath("/tmp/layout.kvl");
    EXPECT_EQ(manager->GetSandboxLayoutFilePath(), "/tmp/layout.kvl");
    EXPECT_EQ(Current(), "Sandbox");
    HandOverEverything();
    // A contrast to the handed-over values: this one survives the next load, which clears the
    // others.
    manager->unlimitedBudget = true;

    manager->LoadLevelByName("Easy_001");
    EXPECT_EQ(manager->GetWorkshopPublishedFileID(), 0u);
    EXPECT_EQ(manager->GetWorkshopPublishedSaveFile(), "");
    EXPECT_FALSE(manager->IsSetToAutoLoadSolution());
    EXPECT_FALSE(manager->IsGodModeEnabled());
    EXPECT_EQ(manager->GetSandboxLayoutFilePath(), "");
    EXPECT_TRUE(manager->unlimitedBudget);
    EXPECT_EQ(Current(), "Easy_001");

    // Data handed over after the call reaches the new world scene.
    manager->EnableGodMode();
    Frames(2);
    EXPECT_TRUE(Loaded("AdditiveGameWorld"));
    EXPECT_TRUE(Loaded("Easy_001"));
    EXPECT_NE(FindObjectOfType<WorldBehaviourScript>(), nullptr);
    EXPECT_TRUE(ParameterManager::Instance()->IsGodMode());
    // Looks at the last entry alone, since the earlier sandbox request may have added its own
    // name.
    EXPECT_EQ(built.back(), "Easy_001");
}

TEST_F(LevelHandOverTest, AnUnknownNameLoadsNothingAndKeepsTheCurrentLevel) {
    manager->LoadLevelByName("Easy_001");
    Frames(2);
    // Forgets the build of Easy_001, so an entry found later could come only from the unknown
    // name.
    built.clear();
    const auto before = LoadedSceneNames();
    LogCapture cap;
    manager->LoadLevelByName("Easy_999");
    Frames(2);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Level null!"));
    EXPECT_EQ(Current(), "Easy_001");
    EXPECT_EQ(LoadedSceneNames(), before);
    EXPECT_TRUE(built.empty());
}

TEST_F(LevelHandOverTest, TheTutorialIsEnteredAtItsFirstUnfinishedLevel) {
    // Finishing Tutorial_05 leads straight to Tutorial_07. With the whole list finished the intro
    // is chosen, unless the force flag sends the player back to the first level.
    const struct {
        std::vector<std::string> completed;
        bool force;
        const char* expected;
    } rows[] = {
        {{}, false, "Tutorial_01"},
        {{"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04"}, false, "Tutorial_05"},
        {{"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05"}, false, "Tutorial_07"},
        {{"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05", "Tutorial_07"}, false, "Intro_001"},
        {{"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05", "Tutorial_07"}, true, "Tutorial_01"},
    };
    // Clearing the states keeps the rows independent. A failure message joins the count and the
    // flag, so the last row prints 61.
    for (const auto& row : rows) {
        progress->states.clear();
        for (const std::string& name : row.completed) progress->Complete(name, State::Normal);
        LogCapture cap;
        manager->LoadFirstLevel(row.force);
        EXPECT_EQ(Current(), row.expected) << row.completed.size() << row.force;
        EXPECT_EQ(cap.Contains(LogLevel::Info, "loading mainmenu"), std::string(row.expected) == "Intro_001");
    }
}

TEST_F(LevelHandOverTest, TheWorldMapKeepsTheCurrentLevelAndItsHandOver) {
    manager->LoadLevelByName("Easy_001");
    HandOverEverything();
    // Opening the map replaces the world scene but does not count as entering a level, so nothing
    // is cleared.
    manager->LoadLevelSelectScene();
    Frames(2);
    EXPECT_TRUE(Loaded("LevelSelect"));
    EXPECT_FALSE(Loaded("AdditiveGameWorld"));
    EXPECT_EQ(Current(), "Easy_001");
    EXPECT_TRUE(manager->IsGodModeEnabled());
    EXPECT_EQ(manager->GetWorkshopPublishedFileID(), 77u);

    // This record is passed in directly instead of being found by name; entering it still clears
    // what the map had kept.
    LevelManager::Level shared("shared-item", LevelManager::LevelCategory::Other, "", "",
                               LevelManager::FileType::WorkshopItem, "someone");
    manager->LoadLevelExplicit(shared);
    EXPECT_EQ(Current(), "shared-item");
    EXPECT_FALSE(manager->IsGodModeEnabled());
}

}  // namespace
}  // namespace vz::game
