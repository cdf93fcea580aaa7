#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "VirtualDisplay.h"
#include "core/StaticStrings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelManager.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressContainer.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

using game::LevelManager;
using game::UserProgressContainer;

// The game as a player starts it, driven by a script of clicks or taps, recording each scene it
// loads (a world scene by the level it holds).
class StartupWalk : public ::testing::Test {
protected:
    void TearDown() override { AppPaths::SetDataRoot({}); }

    // A player who has played before and finished the tutorial.
    void PrepareReturningPlayer() {
        ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
        PlayerPrefs::SetInt(std::string(game::StaticStrings::PlayerPrefsPlayerBefore), 1);
        PlayerPrefs::Close();
        UserProgressContainer record;
        record.hasPlayedBefore = true;
        for (const char* name : {"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05", "Tutorial_07"})
            record.SetLevelCompleted(name, UserProgressContainer::CompletionState::Normal);
        ASSERT_TRUE(FileSystem::WriteFileAtomic(data.path() / "progress.bytes",
                                                game::BridgeSaveCodec::Encode(record.GETJsonRepresentation())));
    }
    // Skips the logo with a key, chooses Campaign on the menu and taps the marked cube on the map,
    // with mouse clicks or with a finger.
    std::string WalkScript(bool touch) const {
        auto press = [touch](int frame, int x, int y) {
            if (touch)
                return std::to_string(frame) + " touchdown 1 " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                       std::to_string(frame + 2) + " touchup 1 " + std::to_string(x) + " " + std::to_string(y) + "\n";
            return std::to_string(frame) + " mousemove " + std::to_string(x) + " " + std::to_string(y) + "\n" +
                   std::to_string(frame + 1) + " mousedown 0\n" + std::to_string(frame + 2) + " mouseup 0\n";
        };
        return "5 keydown Space\n6 keyup Space\n" + press(60, 184, 518) + press(100, 325, 315);
    }
    std::vector<std::string> Walk(bool touch, bool window) {
        std::vector<std::string> scenes;
        SceneManager::AddSceneLoadedListener([&scenes](Scene* scene, LoadSceneMode) {
            if (!scene) return;
            std::string name = scene->name();
            if (name == LevelManager::kWorldScene) {
                const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
                name += "[" + (level ? level->levelName : std::string("none")) + "]";
            }
            scenes.push_back(name);
        });
        const auto script = data.path() / "walk.txt";
        testing::WriteFile(script, WalkScript(touch));
        std::vector<std::string> args{"--frames", "180", "--data-dir", data.str(), "--input", script.string()};
        if (!window) {
            NoDisplay noDisplay;
            args.insert(args.begin(), "--headless");
            EXPECT_EQ(RunApp(args), 0);
        } else {
            testing::VirtualDisplay display(1280, 720);
            if (display.display().empty()) return {"no Xvfb"};
            EXPECT_EQ(RunApp(args), 0);
        }
        return scenes;
    }

    testing::TempDir data;
};

// A level scene is loaded inside its world scene's build, so it is in first.
const std::vector<std::string> kToTheFirstLevel = {
    "Logo", "Splash", "Intro_001", "AdditiveGameWorld[Intro_001]", "LevelSelect", "Easy_001",
    "AdditiveGameWorld[Easy_001]"};

TEST_F(StartupWalk, FromTheLogoThroughTheMenuAndTheMapIntoTheFirstLevelByMouseAndByTouch) {
    PrepareReturningPlayer();
    EXPECT_EQ(Walk(false, false), kToTheFirstLevel);
    EXPECT_EQ(Walk(true, false), kToTheFirstLevel);
}

TEST_F(StartupWalk, TheSameInAWindow) {
    PrepareReturningPlayer();
    const std::vector<std::string> scenes = Walk(false, true);
    if (scenes == std::vector<std::string>{"no Xvfb"}) GTEST_SKIP() << "Xvfb could not start";
    EXPECT_EQ(scenes, kToTheFirstLevel);
}

TEST_F(StartupWalk, AFirstLaunchEntersTheFirstTutorialLevel) {
    std::vector<std::string> worlds;
    SceneManager::AddSceneLoadedListener([&worlds](Scene* scene, LoadSceneMode) {
        if (scene && scene->name() == LevelManager::kWorldScene)
            worlds.push_back(LevelManager::Instance()->CurrentActiveLevel()->levelName);
    });
    NoDisplay noDisplay;
    EXPECT_EQ(RunApp({"--headless", "--frames", "20", "--data-dir", data.str(), "--input",
                      (data.path() / "keys.txt").string()}),
              2) << "an unreadable script stops the run";
    testing::WriteFile(data.path() / "keys.txt", "3 keydown Space\n4 keyup Space\n");
    EXPECT_EQ(RunApp({"--headless", "--frames", "20", "--data-dir", data.str(), "--input",
                      (data.path() / "keys.txt").string()}),
              0);
    EXPECT_EQ(worlds, std::vector<std::string>{"Tutorial_01"});
}

}  // namespace
}  // namespace vz
