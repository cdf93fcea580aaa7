#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppRun.h"
#include "VirtualDisplay.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelManager.h"
#include "pieces/BaseConnectingPiece.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressContainer.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

#include <nlohmann/json.hpp>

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
    // Skips the logo with a key, chooses Campaign on the menu, taps the marked cube on the map,
    // dismisses the level's description, draws a road from the left anchor and starts the run, with
    // the mouse or with a finger.
    static std::string WalkScript(bool touch) {
        auto at = [](int frame, const char* what, int x, int y) {
            return std::to_string(frame) + " " + what + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
        };
        auto stroke = [&](int frame, int x0, int x1, int y) {
            std::string s = touch ? at(frame, "touchdown 1", x0, y) : at(frame, "mousemove", x0, y) +
                                                                          std::to_string(frame + 1) + " mousedown 0\n";
            for (int i = 1; i <= 3; ++i) s += at(frame + 1 + 2 * i, touch ? "touchmove 1" : "mousemove", x0 + (x1 - x0) * i / 3, y);
            s += touch ? at(frame + 9, "touchup 1", x1, y) : std::to_string(frame + 9) + " mouseup 0\n";
            return s;
        };
        auto key = [](int frame, const char* name) {
            return std::to_string(frame) + " keydown " + name + "\n" + std::to_string(frame + 1) + " keyup " + name + "\n";
        };
        return key(5, "Space") + stroke(60, 184, 184, 518) + stroke(100, 325, 325, 315) + key(150, "Escape") +
               stroke(170, 383, 511, 370) + key(200, "Space");
    }
    // The scenes loaded, then "run with N pieces" for each run started in the last world scene.
    std::vector<std::string> Walk(bool touch, bool window) {
        std::vector<std::string> scenes;
        std::vector<std::string> runs;
        SceneManager::AddSceneLoadedListener([&scenes, &runs](Scene* scene, LoadSceneMode) {
            if (!scene) return;
            std::string name = scene->name();
            if (name == LevelManager::kWorldScene) {
                const LevelManager::Level* level = LevelManager::Instance()->CurrentActiveLevel();
                name += "[" + (level ? level->levelName : std::string("none")) + "]";
                runs.clear();
                Messenger::AddListener(game::StaticStrings::Start, [&runs] {
                    runs.push_back("run with " + std::to_string(FindObjectsOfType<game::BaseConnectingPiece>(false).size()) +
                                   " pieces");
                });
            }
            scenes.push_back(name);
        });
        const auto script = data.path() / "walk.txt";
        testing::WriteFile(script, WalkScript(touch));
        std::vector<std::string> args{"--frames", "230", "--data-dir", data.str(), "--input", script.string()};
        if (!window) {
            NoDisplay noDisplay;
            const auto verdictFile = data.path() / "v.json";
            std::filesystem::remove(verdictFile);
            args.insert(args.begin(), "--headless");
            args.insert(args.end(), {"--verdict", verdictFile.string()});
            RunApp(args);
            // The verdict of the last run started: it names the level and how the run stands.
            const auto text = FileSystem::ReadFile(verdictFile);
            const auto verdict = nlohmann::json::parse(text.value_or(""), nullptr, false);
            if (verdict.is_object() && verdict.contains("level") && verdict.contains("result"))
                runs.push_back("verdict " + verdict["level"].get<std::string>());
            else
                runs.push_back("no verdict");
        } else {
            testing::VirtualDisplay display(1280, 720);
            if (display.display().empty()) return {"no Xvfb"};
            EXPECT_EQ(RunApp(args), 0);
        }
        scenes.insert(scenes.end(), runs.begin(), runs.end());
        return scenes;
    }
    // The level the settings remember as the last one played.
    std::string LastPlayedLevel() const {
        if (!PlayerPrefs::Open(data.path() / "prefs.db")) return "no store";
        std::string name = PlayerPrefs::GetString("SettingsLastPlayedLevel", "");
        PlayerPrefs::Close();
        return name;
    }

    testing::TempDir data;
};

// A level scene is loaded inside its world scene's build, so it is in first.
const std::vector<std::string> kToTheFirstLevel = {
    "Logo", "Splash", "Intro_001", "AdditiveGameWorld[Intro_001]", "LevelSelect", "Easy_001",
    "AdditiveGameWorld[Easy_001]", "run with 1 pieces"};
// Headless, the runner's verdict of that run comes after.
std::vector<std::string> WithVerdict(std::vector<std::string> scenes) {
    scenes.push_back("verdict Easy_001");
    return scenes;
}

TEST_F(StartupWalk, FromTheLogoThroughTheMenuAndTheMapIntoTheFirstLevelByMouseAndByTouch) {
    PrepareReturningPlayer();
    EXPECT_EQ(Walk(false, false), WithVerdict(kToTheFirstLevel));
    EXPECT_EQ(LastPlayedLevel(), "Easy_001");
    EXPECT_EQ(Walk(true, false), WithVerdict(kToTheFirstLevel));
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
