#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppRun.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "engine/time/EngineSystem.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "levels/LevelManager.h"
#include "support/TempDir.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using game::WorldBehaviourScript;

// Watches the game frame by frame from inside the main loop: once the won level's panel offers
// the next level, it presses Next as a player would, then follows the slide.
class SwapWatcher : public EngineSystem {
public:
    void EndFrame() override {
        WorldBehaviourScript* world = FindObjectOfType<WorldBehaviourScript>(false);
        game::DesktopUIManager* hud = game::UIManager::Instance()->instance.get();
        if (!world || !hud) return;
        if (pressedAt < 0) {
            GameObject* panel = hud->levelCompletePanel.get();
            GameObject* next = hud->nextLevelButton.get();
            if (!panel || !panel->activeInHierarchy() || !next || !next->activeInHierarchy()) return;
            levelBefore = LevelName();
            // The judging preloaded the next level: it waits hidden beside the shown one.
            oldLevel = world->oldLevelGroup;
            newLevel = world->currentLevelGroup;
            waitedHidden = oldLevel.get() && newLevel.get() && oldLevel.get() != newLevel.get() &&
                           oldLevel->activeInHierarchy() && !newLevel->activeInHierarchy();
            pressedAt = static_cast<int64_t>(Time::frameCount());
            next->GetComponent<ui::Button>()->Click();
            slidingAfterPress = world->transitioning;
            return;
        }
        if (finishedAt >= 0) return;
        GameObject* level = newLevel.get();
        const Transform* layout = level ? level->transform()->Find("Layout") : nullptr;
        if (layout) layoutX.push_back(layout->localPosition().x);
        if (world->transitioning) return;
        finishedAt = static_cast<int64_t>(Time::frameCount());
        levelAfter = LevelName();
        shownAfter = world->currentLevelGroup.get() == level && level && level->activeInHierarchy();
        oldGone = !oldLevel.get() && !GameObject::Find("OldLevel");
    }

    static std::string LevelName() {
        const game::LevelManager::Level* level = game::LevelManager::Instance()->CurrentActiveLevel();
        return level ? level->levelName : std::string("none");
    }

    int64_t pressedAt = -1, finishedAt = -1;
    std::string levelBefore, levelAfter;
    Handle<GameObject> oldLevel, newLevel;
    bool waitedHidden = false, slidingAfterPress = false, shownAfter = false, oldGone = false;
    std::vector<float> layoutX;
};

// The headless runner wins the first campaign level with its stored bridge; on the level-complete
// panel Next swaps in the level preloaded during the judging, which slides in from the right over
// half a second while the won one slides out and goes.
TEST(LevelSwapRun, AfterAWinNextSlidesThePreloadedLevelIn) {
    testing::TempDir data;
    NoDisplay noDisplay;
    SwapWatcher watcher;
    MainLoop::Instance().AddSystem(&watcher);
    const fs::path solution = fs::path(VZ_SOURCE_DIR) / "data" / "Solutions" / "Easy_001_solution.txt";
    // The win comes near frame 660; the panel half a second later, the slide half a second after.
    const int code = RunApp({"--headless", "--data-dir", (data.path() / "home").string(), "--level", "Easy_001",
                             "--bridge", solution.string(), "--frames", "900"});
    MainLoop::Instance().RemoveSystem(&watcher);
    AppPaths::SetDataRoot({});
    EXPECT_EQ(code, 0);

    ASSERT_GE(watcher.pressedAt, 0) << "the level-complete panel never offered the next level";
    EXPECT_EQ(watcher.levelBefore, "Easy_001");
    EXPECT_TRUE(watcher.waitedHidden);
    EXPECT_TRUE(watcher.slidingAfterPress);
    ASSERT_GE(watcher.finishedAt, 0) << "the slide never ended";
    // 0.5 s at 1/60 s a frame, give or take the frame that starts it.
    EXPECT_NEAR(static_cast<double>(watcher.finishedAt - watcher.pressedAt), 30.0, 2.0);
    EXPECT_EQ(watcher.levelAfter, "Easy_002");
    EXPECT_TRUE(watcher.shownAfter);
    EXPECT_TRUE(watcher.oldGone);
    // The new level comes in from the right and comes to rest where it belongs.
    ASSERT_GE(watcher.layoutX.size(), 10u);
    EXPECT_GT(watcher.layoutX.front(), 10.0f);
    for (size_t i = 1; i < watcher.layoutX.size(); ++i) EXPECT_LE(watcher.layoutX[i], watcher.layoutX[i - 1]) << i;
    EXPECT_FLOAT_EQ(watcher.layoutX.back(), 0.0f);
}

// Notes, when the level-complete panel first shows, whether it offers the next level.
class CompletePanelWatcher : public EngineSystem {
public:
    void EndFrame() override {
        game::DesktopUIManager* hud = game::UIManager::Instance()->instance.get();
        if (seen || !hud) return;
        GameObject* panel = hud->levelCompletePanel.get();
        if (!panel || !panel->activeInHierarchy()) return;
        seen = true;
        GameObject* next = hud->nextLevelButton.get();
        offersNext = next && next->activeInHierarchy();
    }
    bool seen = false, offersNext = false;
};

// The last level that ships is followed in the catalogue by entries whose level files are not
// there yet: its win offers no next level (pressing it took the interface away for good), while
// a level with a shipped successor does.
TEST(LevelSwapRun, OnlyALevelThatShipsIsOfferedAsTheNext) {
    struct Row {
        const char* level;
        const char* frames;
        bool offersNext;
    };
    const Row rows[] = {{"415UpsAndDowns", "1800", false}, {"115easyelevator_B", "1100", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        testing::TempDir data;
        NoDisplay noDisplay;
        CompletePanelWatcher watcher;
        MainLoop::Instance().AddSystem(&watcher);
        const fs::path solution = fs::path(VZ_SOURCE_DIR) / "data" / "Solutions" / (std::string(row.level) + "_solution.txt");
        const int code = RunApp({"--headless", "--data-dir", (data.path() / "home").string(), "--level", row.level,
                                 "--bridge", solution.string(), "--frames", row.frames});
        MainLoop::Instance().RemoveSystem(&watcher);
        AppPaths::SetDataRoot({});
        EXPECT_EQ(code, 0);
        ASSERT_TRUE(watcher.seen) << "the level was not won in time";
        EXPECT_EQ(watcher.offersNext, row.offersNext);
    }
}

}  // namespace
}  // namespace vz
