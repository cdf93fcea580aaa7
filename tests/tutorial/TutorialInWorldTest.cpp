/*
 * Checks how a running tutorial and a built world act on each other: the shown step judges new
 * connections and can lock drawing, preloading the next level hides it, and splitting an anchor
 * completes it. The tests call the world and the components directly and move time by hand through
 * Frames, so no pointer input is involved. The world, anchors and pieces come from the shared
 * world fixture.
 */
#include <gtest/gtest.h>

#include "levels/EventActivatePistons.h"
#include "levels/NodeEventManager.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonBehaviourScript.h"
#include "pieces/PistonSliderComponent.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "tutorial/TutorialEventLockDrawing.h"
#include "tutorial/TutorialWorldFixture.h"

namespace vz::game {
namespace {

using testing::ProbeEvent;

class TutorialInWorld : public testing::TutorialWorldTest {};

TEST_F(TutorialInWorld, ConstraintsHandTheWorldsPointCheckToTheShownStep) {
    auto* probe = Event<ProbeEvent>(Step());
    manager->StartTutorial();
    const Vector2 a{0, 0}, b{1, 0};
    probe->answer = false;
    EXPECT_FALSE(world()->CanConnectPoints(a, b, Brush::BrushSegment, false));
    probe->answer = true;
    EXPECT_TRUE(world()->CanConnectPoints(a, b, Brush::BrushSegment, false));
    // Without constraints the world's own rules decide.
    probe->answer = false;
    manager->constrainsExist = false;
    EXPECT_TRUE(world()->CanConnectPoints(a, b, Brush::BrushSegment, false));
}

TEST_F(TutorialInWorld, PreloadingTheNextLevelAfterAWinHidesTheShownStep) {
    auto* probe = Event<ProbeEvent>(Step());
    manager->StartTutorial();
    ASSERT_TRUE(probe->IsShowing());
    // Called directly, without a run being won first, so the hiding is tied to the preload itself.
    world()->PreloadNextLevel();
    EXPECT_FALSE(probe->IsShowing());
}

TEST_F(TutorialInWorld, LockDrawingHoldsTheEditorWhileItsStepShows) {
    Event<TutorialEventLockDrawing>(Step());
    // The second step gives StepComplete somewhere to go that holds no lock, so the release can
    // only come from leaving the first.
    Event<ProbeEvent>(Step());
    manager->StartTutorial();
    EXPECT_TRUE(world()->drawingLocked);
    manager->StepComplete();
    EXPECT_FALSE(world()->drawingLocked);
}

TEST_F(TutorialInWorld, AnchorSplitsOnADoubleClickBelowHalfASecondOfRealTime) {
    struct Row {
        double gap;
        bool splits;
    };
    // The limit is exclusive: a gap of 0.49 s splits the anchor, a gap of exactly 0.5 s does not.
    for (const Row& row : {Row{0.49, true}, Row{0.5, false}}) {
        SCOPED_TRACE(row.gap);
        // Sets up anew for each gap, since a split anchor and a tutorial that has moved on would
        // spoil the next row.
        SetUp();
        GameObject* anchor = Anchor({2, 1});
        GameObject* first = Step();
        auto* wait = Event<ProbeEvent>(first);
        auto* split = GameObject::Create("Split", anchor->transform())->AddComponent<TutorialAnchorSplitComponent>();
        split->tutorialEvent = wait;
        Event<ProbeEvent>(Step());
        manager->StartTutorial();
        // Lets a full second pass, so the first click cannot itself fall within half a second of
        // the start.
        Frames(1, 1.0);

        split->OnMouseUpAsButton();
        Frames(1, row.gap);
        split->OnMouseUpAsButton();
        EXPECT_EQ(anchor->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge, row.splits);
        EXPECT_EQ(ShownStep(), row.splits ? 1 : 0);
        // A split also turns the component off. After the longer gap it stays on and the tutorial
        // stays on step 0.
        EXPECT_EQ(split->enabled(), !row.splits);
    }
}

TEST_F(TutorialInWorld, DisabledSplitComponentDoesNotCountClicks) {
    GameObject* anchor = Anchor({2, 1});
    auto* split = GameObject::Create("Split", anchor->transform())->AddComponent<TutorialAnchorSplitComponent>();
    Frames(1, 1.0);
    split->SetEnabled(false);
    // This click must leave no trace. If it counted, the one 0.2 s later would complete a double
    // click and split the anchor.
    split->OnMouseUpAsButton();
    split->SetEnabled(true);
    Frames(1, 0.2);
    split->OnMouseUpAsButton();
    EXPECT_FALSE(anchor->GetComponent<AnchorBehaviourScript>()->shouldSplitForDrawBridge);
}

// A tutorial keeps a new hydraulic piece's rate out of the player's hands, except on a level whose
// hydraulic phases make the rate its lesson.
TEST_F(TutorialInWorld, ANewHydraulicPieceKeepsItsSliderOnlyOnALevelWithHydraulicPhases) {
    for (bool phases : {false, true}) {
        SCOPED_TRACE(phases);
        SetUp();
        GameObject* level = GameObject::Create("Level");
        auto* runTime = level->AddComponent<NodeEventManager>();
        GameObject* events = GameObject::Create("Events", level->transform());
        events->SetTag("Events");
        if (phases) GameObject::Create("Phase", events->transform())->AddComponent<EventActivatePistons>();
        // Runs after the phase is added and before the piece is drawn, so the level's events are
        // known by the time the slider is shown or hidden.
        runTime->FindEvents(level);
        ASSERT_EQ(NodeEventManager::Instance(), runTime);
        GameObject* piece = Draw(Anchor({0, 0}, true), Anchor({2, 0}), Brush::BrushPiston);
        auto* piston = piece->GetComponent<PistonBehaviourScript>();
        ASSERT_NE(piston, nullptr);
        EXPECT_EQ(piston->pistonSlider->gameObject()->activeSelf(), phases);
    }
}

}  // namespace
}  // namespace vz::game
