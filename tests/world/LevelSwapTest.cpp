/*
 * Takes WorldBehaviourScript through the change from one level object to the next by setting its
 * fields directly and then calling DestroyUpcomingLevelGroup, ExecuteLevelSwap or PreloadComplete.
 * The tests share a starting state in which the next level is already loaded but inactive. They
 * cover the discarded preload, the refused swap, the full slide and the preload that finds
 * nothing. Destruction and sliding show their results after frames have run, whereas refusals are
 * checked straight after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

// Two level objects as a preload leaves them: the shown one and the hidden next one, each with its
// "Layout" and "Events".
class LevelSwap : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = GameObject::Create("World")->AddComponent<WorldBehaviourScript>();
        shown = MakeLevel("Shown");
        next = MakeLevel("Next");
        next->SetActive(false);
        // The pointers run ahead of the screen: the visible level is already the old one and the
        // hidden level the current one. Discarding the hidden level therefore has to move
        // currentLevelGroup back to the visible one.
        world->oldLevelGroup = shown;
        world->currentLevelGroup = next;
        world->preloadHappened = true;
        world->canPreload = true;
    }
    static GameObject* MakeLevel(const char* name) {
        GameObject* level = GameObject::Create(name);
        level->SetTag("Level");
        GameObject::Create("Layout", level->transform());
        GameObject::Create("Events", level->transform());
        return level;
    }
    // The search result is used without a check, so the level must have a "Layout" child. The
    // position is local, so it measures the slide relative to the level object.
    static Vector3 LayoutAt(GameObject* level) {
        return WorldBehaviourScript::FindChildWithName("Layout", level, false)->transform()->localPosition();
    }

    WorldBehaviourScript* world = nullptr;
    GameObject* shown = nullptr;
    GameObject* next = nullptr;
};

TEST_F(LevelSwap, AReplayDiscardsTheHiddenLevelAndAllowsAnotherPreload) {
    // The handle turns false once its object is destroyed, which the raw pointer next cannot show.
    Handle<GameObject> hidden = next;
    // Starts at false so that the true expected below can come only from the discard.
    world->canPreload = false;
    world->DestroyUpcomingLevelGroup();
    Frames(1);
    EXPECT_FALSE(hidden);
    EXPECT_EQ(world->currentLevelGroup.get(), shown);
    EXPECT_FALSE(world->oldLevelGroup);
    EXPECT_FALSE(world->preloadHappened);
    EXPECT_TRUE(world->canPreload);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(LevelSwap, ASwapWaitsForThePreloadAndAnAbandonedOneEndsItsTransition) {
    world->preloading = true;
    world->ExecuteLevelSwap();
    EXPECT_FALSE(world->transitioning);
    EXPECT_FALSE(next->activeSelf());
    world->preloading = false;

    LogCapture log;
    world->oldLevelGroup = nullptr;
    world->ExecuteLevelSwap();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find both level groups"));
    EXPECT_FALSE(world->transitioning);
    world->oldLevelGroup = next;
    world->ExecuteLevelSwap();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "old and new level group are the same! Whaaaaat?"));
    EXPECT_FALSE(world->transitioning);
}

TEST_F(LevelSwap, TheOldLevelSlidesOutAndTheNewInWithinHalfASecond) {
    Handle<GameObject> old = shown;
    Frames(1);  // the slide's pace comes from the frame it starts in
    LogCapture log;
    world->ExecuteLevelSwap();
    EXPECT_TRUE(world->transitioning);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(shown->name(), "OldLevel");
    // Nothing between the two layouts: they slide 4 apart, twice that far.
    EXPECT_FLOAT_EQ(LayoutAt(next).x, 8.0f);
    world->ExecuteLevelSwap();  // a second press during the slide does nothing
    // At 60 frames a second this is 0.25 s, in the middle of the slide. The 30 frames below bring
    // it to 0.75 s, past its end.
    Frames(15);
    EXPECT_TRUE(world->transitioning);
    EXPECT_LT(LayoutAt(shown).x, 0.0f);
    EXPECT_GT(LayoutAt(next).x, 0.0f);
    Frames(30);
    EXPECT_FALSE(world->transitioning);
    EXPECT_FALSE(old);
    EXPECT_TRUE(log.Contains("Destroy old"));
    EXPECT_EQ(world->currentLevelGroup.get(), next);
    EXPECT_FALSE(world->oldLevelGroup);
    EXPECT_EQ(LayoutAt(next), Vector3{});
}

TEST_F(LevelSwap, APreloadThatBringsNoLevelLeavesTheShownOneInPlace) {
    world->currentLevelGroup = shown;
    world->oldLevelGroup = shown;
    // Destroyed at once and not at the end of the frame, so that PreloadComplete cannot find it in
    // this same frame.
    DestroyImmediate(next);
    LogCapture log;
    world->PreloadComplete(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find new level group"));
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(world->preloadHappened);
    EXPECT_FALSE(world->preloading);
}

}  // namespace
}  // namespace vz::game::testing
