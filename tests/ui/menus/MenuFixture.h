#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SettingsManager.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelManager.h"
#include "levels/RecordingProgress.h"
#include "support/DataFolderFixture.h"
#include "world/GameWorldScene.h"

namespace vz::game::testing {

// An empty engine with a data folder and a preference store of its own, progress answered from a
// table, and the world scene replaced by a stand-in that records which level each load entered.
class MenuTest : public vz::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        ASSERT_TRUE(PlayerPrefs::Open(temp.path() / "prefs.db"));
        progress = std::make_unique<RecordingProgress>();
        SceneManager::RegisterScene(std::string(LevelManager::kWorldScene), [this](Scene&) {
            const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
            entered.push_back(level ? level->levelName : "none");
        });
        SceneManager::AddSceneLoadedListener([this](Scene* scene, LoadSceneMode) {
            if (scene) loaded.push_back(scene->name());
        });
    }
    void TearDown() override {
        DataFolderTest::TearDown();
        progress.reset();
        PlayerPrefs::Close();
        // The real world scene again, for whatever runs next in this program.
        SceneManager::RegisterScene(std::string(LevelManager::kWorldScene), [](Scene&) { GameWorldScene::Build(); });
    }

    static void Key(KeyCode key) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = key;
        InputSystem::Instance().Inject(e);
        Frames(1);
        e.type = InputEvent::Type::KeyUp;
        InputSystem::Instance().Inject(e);
    }
    void CompleteTutorial() {
        for (const char* name : {"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05", "Tutorial_07"})
            progress->Complete(name, LevelManager::CompletionState::Normal);
    }

    std::unique_ptr<RecordingProgress> progress;
    std::vector<std::string> entered;  // the level current at each world-scene load
    std::vector<std::string> loaded;   // every scene loaded, in order
};

}  // namespace vz::game::testing
