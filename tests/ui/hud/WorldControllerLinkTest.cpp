/*
 * Checks the link between the HUD and a real WorldBehaviourScript, in both directions. The first
 * tests use the link alone: it reads the world's flags, changes the global time scale and
 * announces pauses over Messenger, where the fixture collects them in order. The last one builds
 * the whole HUD, sends tool choices to the world, and follows undo state and line tracer calls
 * back to the buttons and panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "engine/ui/Selectable.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/BridgeFeedback.h"
#include "world/LineTracerFillSlider.h"
#include "world/UndoQueueBehaviourScript.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

class WorldControllerLinkTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The name is captured by value because the loop variable is gone by the time a message
        // arrives.
        for (std::string_view name : {StaticStrings::Pause, StaticStrings::Unpause})
            Messenger::AddListener(name, [this, name] { heard.emplace_back(name); });
    }
    WorldBehaviourScript* MakeWorld() {
        return GameObject::Create("WorldController")->AddComponent<WorldBehaviourScript>();
    }
    // It is built before any world exists and is not handed the one MakeWorld creates, so it has
    // to find the world by itself.
    WorldControllerLink link;
    std::vector<std::string> heard;
};

TEST_F(WorldControllerLinkTest, WithoutAWorldEverythingIsIdle) {
    EXPECT_FALSE(link.IsSimulating());
    EXPECT_FALSE(link.CanStartSimulation());
    Time::SetTimeScale(1.0f);
    // The return value is the time scale in force after the call, here the unchanged 1.
    EXPECT_FLOAT_EQ(link.TogglePause(), 1.0f);
    EXPECT_FALSE(link.IsPaused());
    link.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldControllerLinkTest, PauseRemembersTheRunsSpeedAndAnyNewSpeedResumes) {
    WorldBehaviourScript* world = MakeWorld();
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(link.TogglePause(), 1.0f) << "no pause while building";
    EXPECT_FALSE(world->paused);
    world->simulating = true;
    link.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(link.TogglePause(), 0.0f);
    EXPECT_TRUE(link.IsPaused());
    EXPECT_FLOAT_EQ(link.TogglePause(), 2.0f) << "resumes at the speed that ran";
    link.TogglePause();
    // A speed set during a pause ends the pause and wins over the remembered one: the result is
    // 0.5, not the 2 that ran before.
    link.SetTimeScale(0.5f);
    EXPECT_FALSE(world->paused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Two pauses and two resumes. The refused toggle while building and the speed change during
    // the run must add no message.
    EXPECT_EQ(heard, (std::vector<std::string>{"Pause", "Unpause", "Pause", "Unpause"}));
}

TEST_F(WorldControllerLinkTest, CameraMovesAndCreatorModeOutsideTheSandbox) {
    WorldBehaviourScript* world = MakeWorld();
    world->creatorModeActive = true;
    EXPECT_FALSE(link.IsCreatorModeActive()) << "only a sandbox has a creator";
    EXPECT_TRUE(link.CanStartSimulation());
    world->cameraAnimating = true;
    EXPECT_FALSE(link.CanStartSimulation());
    EXPECT_TRUE(link.IsCameraAnimating());
}

TEST_F(WorldControllerLinkTest, TheToolBarReachesTheRealWorldAndTheWorldItsPanels) {
    using Brush = WorldBehaviourScript::BrushType;
    WorldBehaviourScript* world = MakeWorld();
    DesktopUIManager* hud = DesktopUIManagerBuilder::Build();
    Frames(1);
    // A material is what the tools return to and the tracer fills with; a tool leaves it stored.
    hud->SelectPiston();
    hud->SelectLineTracer();
    EXPECT_EQ(world->brushType, Brush::BrushLineTracer);
    EXPECT_EQ(world->prevBrushType, Brush::BrushPiston);
    // Choosing the tracer while it is active switches it off and brings back the stored material,
    // the piston.
    hud->SelectLineTracer();
    EXPECT_EQ(world->brushType, Brush::BrushPiston);

    // The world's undo steps reach the buttons.
    const auto interactable = [](const Handle<GameObject>& h) { return h->GetComponent<ui::Selectable>()->interactable(); };
    EXPECT_FALSE(interactable(hud->toolUndo));
    world->StartNewUndoOperation();
    world->CreateAnchorAtPosition({1.0f, 1.0f}, false, true);
    EXPECT_TRUE(interactable(hud->toolUndo));
    // The new anchor gives undo a step to take back; nothing has been undone yet, so redo stays
    // off.
    EXPECT_FALSE(interactable(hud->toolRedo));

    // The tracer's panel and fill slider are the HUD's.
    world->Feedback().ShowLineTracerPanel(true, true);
    EXPECT_TRUE(hud->lineTracerFill->activeSelf());
    EXPECT_FALSE(hud->toolMove->activeSelf());
    world->Feedback().SetLineTracerFillRange(1.0f, 4.0f, 2.0f);
    EXPECT_FLOAT_EQ(world->Feedback().LineTracerFillGetMax(), 2.0f);
    hud->LineTracerSetFillValue(3.04f);
    // The 3.04 set through the HUD arrives as 3.0, so the value is rounded on its way to the
    // world.
    EXPECT_FLOAT_EQ(world->Feedback().LineTracerFillGetMax(), 3.0f);
    world->InterruptTracing();
    EXPECT_FALSE(hud->lineTracerFill->activeSelf());
    EXPECT_TRUE(hud->toolMove->activeSelf());
}

}  // namespace
}  // namespace vz::game
