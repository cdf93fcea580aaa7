#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/Preloader.h"
#include "ui/menus/SplashScreenScript.h"
#include "ui/menus/StartupScenes.h"

namespace vz::game {
namespace {

using Action = SettingsManager::KeyMapAction;
using State = LevelManager::CompletionState;
using StartupTest = testing::MenuTest;

std::string ActiveScene() {
    Scene* scene = SceneManager::GetActiveScene();
    return scene ? scene->name() : "none";
}

TEST_F(StartupTest, TheLogoMovesOnAfterTwoSecondsOrAtTheFirstKey) {
    StartupScenes::RegisterAll();
    // Splash is replaced by a stand-in, so the logo's step is seen on its own.
    SceneManager::RegisterScene(StartupScenes::kSplashScene, [](Scene&) {});
    LogCapture log;
    SceneManager::LoadSceneNow(StartupScenes::kLogoScene, LoadSceneMode::Single);
    Frames(100);  // 1.67 s
    EXPECT_EQ(ActiveScene(), StartupScenes::kLogoScene);
    // 130 frames in all make about 2.17 s, just past the two-second limit.
    Frames(30);
    EXPECT_EQ(ActiveScene(), StartupScenes::kSplashScene);
    EXPECT_TRUE(log.Contains("AD ShowStart"));

    SceneManager::LoadSceneNow(StartupScenes::kLogoScene, LoadSceneMode::Single);
    Frames(2);
    // Only a few frames have run since this second load, far short of two seconds, so the change
    // of scene can only come from the key.
    Key(KeyCode::Space);
    Frames(1);
    EXPECT_EQ(ActiveScene(), StartupScenes::kSplashScene);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Logo", "Splash", "Logo", "Splash"}));
    // Scene registrations outlast the test, and the fixture's TearDown puts back only the world
    // scene, so the real splash is restored here.
    SceneManager::RegisterScene(StartupScenes::kSplashScene, [](Scene&) { StartupScenes::BuildSplash(); });
}

// The splash's decision over first launch and the tutorial's state; the progress file comes in late
// and the decision may be asked for again before the scene change takes effect.
TEST_F(StartupTest, TheSplashDecidesOnceBetweenTheTutorialAndTheMainMenu) {
    struct Row {
        const char* name;
        bool playedBefore;
        int tutorialsDone;  // of the chain of six, in order
        const char* entered;
    };
    const Row rows[] = {
        {"first launch", false, 0, "Tutorial_01"},
        {"first launch, tutorial already done", false, 6, "Intro_001"},
        {"played before, tutorial half done", true, 2, "Tutorial_03"},
        {"played before, tutorial done", true, 6, "Intro_001"},
    };
    // The order matters, since tutorialsDone counts from the front: 2 completes Tutorial_01 and
    // Tutorial_02, and the splash must then enter Tutorial_03. The chain goes from 05 straight to
    // 07.
    const char* chain[] = {"Tutorial_01", "Tutorial_02", "Tutorial_03", "Tutorial_04", "Tutorial_05", "Tutorial_07"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        entered.clear();
        progress->states.clear();
        // Each round ends with IsFirstLaunch false, while the second row needs a first launch
        // again, so the preferences are emptied before the settings are used.
        PlayerPrefs::DeleteAll();
        SettingsManager* settings = SettingsManager::Instance();
        if (row.playedBefore) settings->SetAsPlayedBefore();
        for (int i = 0; i < row.tutorialsDone; ++i) progress->Complete(chain[i], State::Normal);

        GameObject* go = GameObject::Create("Splash");
        auto* splash = go->AddComponent<SplashScreenScript>();
        bool progressIn = false;
        // The splash reads the flag by reference, so the flag has to live until the engine reset
        // that ends the round.
        splash->progressLoaded = [&progressIn] { return progressIn; };
        Frames(3);
        EXPECT_TRUE(entered.empty());
        progressIn = true;
        Frames(1);  // the frame on which the store reports it has loaded: no decision yet
        EXPECT_TRUE(entered.empty());
        EXPECT_TRUE(splash->load);
        // The frame of the decision, asked several times before the load takes effect.
        splash->Update();
        splash->Update();
        // Lets the requested load take effect. One entry in `entered` after the repeated calls
        // shows that the decision was carried out once.
        Frames(1);
        EXPECT_EQ(entered, std::vector<std::string>{row.entered});
        EXPECT_FALSE(settings->IsFirstLaunch());
        MainLoop::ResetEngine();
    }
}

TEST_F(StartupTest, TheSplashRepairsMouseBindingsThatAreNoMouseButton) {
    SettingsManager* settings = SettingsManager::Instance();
    // 32 is a key code and no mouse button, so the action must get its default back. The 2 below
    // is a valid button and must stay, and SelectDraw, left at its default, must not be reported
    // either.
    settings->SetKeyCodeForAction(Action::MouseRotate, 32);  // Space
    settings->SetKeyCodeForAction(Action::DeleteStopDraw, 2);
    LogCapture log;
    auto* splash = GameObject::Create("Splash")->AddComponent<SplashScreenScript>();
    splash->progressLoaded = [] { return false; };
    Frames(1);
    EXPECT_EQ(settings->KeyCodeForKeyAction(Action::MouseRotate), SettingsManager::DefaultKeyCodeForAction(Action::MouseRotate));
    EXPECT_EQ(settings->KeyCodeForKeyAction(Action::DeleteStopDraw), 2);
    EXPECT_TRUE(log.Contains("Fixing keybind for MouseRotate"));
    EXPECT_FALSE(log.Contains("Fixing keybind for DeleteStopDraw"));
    EXPECT_FALSE(log.Contains("Fixing keybind for SelectDraw"));
}

TEST_F(StartupTest, TheSplashSetsTimeScaleAndQualityOnlyWhereTheyDiffer) {
    SettingsManager* settings = SettingsManager::Instance();
    // In the first round the level already equals the setting, so the inexpensive change made
    // below must remain the last one. In the second, a level of 0 that differs from the setting
    // must bring one expensive change.
    for (int current : {settings->aaQuality, 0}) {
        SCOPED_TRACE(current);
        // Set without the expensive changes, so a second setting shows.
        QualitySettings::SetQualityLevel(current, false);
        Time::SetTimeScale(0.0f);
        auto* splash = GameObject::Create("Splash")->AddComponent<SplashScreenScript>();
        splash->progressLoaded = [] { return false; };
        // The time scale is right as soon as the component is added, before any frame runs; the
        // quality level is checked after the first frame.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        Frames(1);
        EXPECT_EQ(QualitySettings::qualityLevel(), settings->aaQuality);
        EXPECT_EQ(QualitySettings::lastChangeWasExpensive(), current != settings->aaQuality);
        MainLoop::ResetEngine();
    }
}

TEST_F(StartupTest, TheLoadingScreenOutlivesTheSplash) {
    StartupScenes::RegisterAll();
    SceneManager::LoadSceneNow(StartupScenes::kSplashScene, LoadSceneMode::Single);
    for (GameObject* go : {GameObject::Find("Splash")})
        if (auto* splash = go->GetComponent<SplashScreenScript>()) splash->progressLoaded = [] { return false; };
    Frames(1);
    // The new scene builds nothing, so a loading screen found after the change must have survived
    // from the splash.
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadSceneNow("Next", LoadSceneMode::Single);
    Frames(1);
    EXPECT_NE(GameObject::FindWithTag(Preloader::kLoadingScreenTag), nullptr);
    // The splash's own canvas must be gone, which proves that the old scene was really unloaded.
    EXPECT_EQ(GameObject::Find("SplashCanvas"), nullptr);
}

}  // namespace
}  // namespace vz::game
