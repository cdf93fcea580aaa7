/*
 * Puts tutorial steps that wait for the player through their life and checks when they end. A
 * typical case adds a wait event to one step and a probe step behind it, starts the tutorial,
 * broadcasts a message, and reads the shown step index: 0 means still waiting, 1 means the wait is
 * over. Steps have to be in place before StartTutorial. What the events do to their surroundings
 * is read from two recorders, hud for interface calls and seam for world calls.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "tutorial/TutorialAnchorSplitComponent.h"
#include "tutorial/TutorialEventWaitForAction.h"
#include "tutorial/TutorialEventWaitForAnchorToBeConnected.h"
#include "tutorial/TutorialEventWaitForAnchorToBeSplit.h"
#include "tutorial/TutorialEventWaitForClipboardAlignment.h"
#include "tutorial/TutorialEventWaitForFlip.h"
#include "tutorial/TutorialEventWaitForPaste.h"
#include "tutorial/TutorialEventWaitForRadialOpen.h"
#include "tutorial/TutorialEventWaitForSuccess.h"
#include "tutorial/TutorialEventWaitForTracerBetweenAnchorPoints.h"
#include "tutorial/TutorialFixture.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Strings = std::vector<std::string>;
using Action = TutorialEventWaitForAction::ActionType;
using Flip = TutorialEventWaitForFlip::FlipType;

class TutorialWait : public testing::TutorialTest {
protected:
    // The base has to run first, because it provides the manager that seam is handed to. Each call
    // makes a new seam, so its list of calls starts empty.
    void SetUp() override {
        TutorialTest::SetUp();
        seam = std::make_shared<testing::CountingTutorialWorld>();
        manager->SetWorld(seam);
    }
    void TearDown() override {
        // The term source is set through a static call and would outlive the test object, so a
        // source installed by one test is taken out here before the next one runs.
        ScriptLocalization::SetTermSource({});
        TutorialTest::TearDown();
    }
    std::shared_ptr<testing::CountingTutorialWorld> seam;
};

TEST_F(TutorialWait, SidePanelWaitsPointAtTheirButtonAndEndOnTheirMessageOnly) {
    struct Row {
        const char* name;
        std::function<void(GameObject*)> add;
        Strings onShow;
        const char* other;  // a message of a sibling kind: changes nothing
        const char* message;
        Strings onMessage;  // the HUD calls of the handler and of the hide
        // World calls of the whole row, from showing the step to its end; they are compared once,
        // after the ending message.
        Strings world;
    };
    // The delete row sets no actionType and the horizontal flip row no flipType, so these two also
    // pin the defaults. Traced for the horizontal flip: showing the step gives FlipH(1), FlipV(0)
    // and highlight 3; "FlipVertical" leaves the step at 0; "FlipHorizontal" gives FlipH(0), hides
    // the arrow and moves on to step 1.
    const std::vector<Row> rows{
        {"copy", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForAction>(s)->actionType = Action::Copy; },
         {"SelectionClose(0)", "HighlightSidePanelTool(0)"}, "Delete", "ClipboardCopy", {"HidePointerArrow()"}, {}},
        {"paste", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForAction>(s)->actionType = Action::Paste; },
         {"ClipboardClose(0)", "ClipboardPaste(1)", "HighlightSidePanelTool(1)"}, "ClipboardCopy", "ClipboardPasted",
         {"HidePointerArrow()"}, {"InterruptPasting(1)"}},
        {"delete", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForAction>(s); },
         {"SelectionCopyCut(0)", "SelectionClose(0)", "HighlightSidePanelTool(2)"}, "ClipboardPasted", "Delete",
         {"HidePointerArrow()"}, {}},
        {"flip horizontally", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForFlip>(s); },
         {"ClipboardPaste(0)", "ClipboardClose(0)", "FlipH(1)", "FlipV(0)", "HighlightSidePanelTool(3)"},
         "FlipVertical", "FlipHorizontal", {"FlipH(0)", "HidePointerArrow()"}, {}},
        {"flip vertically",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForFlip>(s)->flipType = Flip::Vertical; },
         {"ClipboardPaste(0)", "ClipboardClose(0)", "FlipH(0)", "FlipV(1)", "HighlightSidePanelTool(4)"},
         "FlipHorizontal", "FlipVertical", {"FlipV(0)", "HidePointerArrow()"}, {}},
        {"paste wait", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForPaste>(s); }, {},
         "ClipboardPastedFail", "ClipboardPasted", {}, {"InterruptSelectionAndPasting()"}},
        {"clipboard alignment", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForClipboardAlignment>(s); },
         {}, "ClipboardPasted", "ClipboardTutorialAlignmentCorrect", {}, {}},
        {"radial menu", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForRadialOpen>(s); }, {},
         "ToolsToggled", "RadialMenuOpened", {}, {}},
        {"success", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventWaitForSuccess>(s); }, {}, "LevelWon",
         "Success", {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already called SetUp once for the test; calling it again for each row
        // keeps the steps and world calls of one row out of the next.
        SetUp();
        row.add(Step());
        Probe(Step(), "next");
        manager->StartTutorial();
        EXPECT_EQ(hud->Take(), row.onShow);
        Messenger::Broadcast(row.other);
        EXPECT_EQ(ShownStep(), 0);
        // The calls made on showing were taken by the earlier Take(), so an empty list here means
        // that the sibling message caused no new ones.
        EXPECT_EQ(hud->Take(), Strings{});
        Messenger::Broadcast(row.message);
        EXPECT_EQ(ShownStep(), 1);
        EXPECT_EQ(hud->Take(), row.onMessage);
        EXPECT_EQ(seam->calls, row.world);
    }
}

TEST_F(TutorialWait, FailedPasteShowsTheHintWithoutSoundAndTheStepGoesOn) {
    // The added "~" proves that errorText is looked up as a term: "PasteHint" has to reach the HUD
    // as "~PasteHint", and the bare key would fail the comparison.
    ScriptLocalization::SetTermSource([](std::string_view term) { return std::optional<std::string>("~" + std::string(term)); });
    Event<TutorialEventWaitForPaste>(Step())->errorText = "PasteHint";
    Probe(Step(), "next");
    manager->StartTutorial();
    Messenger::Broadcast(StaticStrings::ClipboardPastedFail);
    EXPECT_EQ(hud->Take(), (Strings{"ShowInfo(~PasteHint,0)"}));
    EXPECT_EQ(ShownStep(), 0);
}

TEST_F(TutorialWait, AnchorConnectedWaitNeverEndsAndLeavesNoListener) {
    Event<TutorialEventWaitForAnchorToBeConnected>(Step());
    Probe(Step(), "next");
    manager->StartTutorial();
    // The message arrives but the step stays at 0; only the explicit StepComplete below ends it.
    Messenger::Broadcast(StaticStrings::AnchorsConnected);
    EXPECT_EQ(ShownStep(), 0);
    manager->StepComplete();
    // Messenger is used through static calls, so a listener left behind would still be called by
    // broadcasts after the step is gone.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::AnchorsConnected), 0u);
}

TEST_F(TutorialWait, AnchorSplitWaitEnablesTheDoubleClickOnlyWhileShown) {
    GameObject* anchor = GameObject::Create("Anchor");
    // The component sits on a child of the anchor, so the event has to search below the object it
    // is given.
    auto* split = GameObject::Create("Split", anchor->transform())->AddComponent<TutorialAnchorSplitComponent>();
    // Switched off first, so that being enabled later can only come from showing the step.
    split->SetEnabled(false);
    auto* wait = Event<TutorialEventWaitForAnchorToBeSplit>(Step());
    wait->anchor = anchor;
    split->tutorialEvent = wait;
    Probe(Step(), "next");
    manager->StartTutorial();
    EXPECT_TRUE(split->enabled());
    manager->StepComplete();
    EXPECT_FALSE(split->enabled());

    // An anchor without the component is a content fault.
    LogCapture log;
    wait->anchor = GameObject::Create("Bare");
    // Called directly, since the step has already been completed; the capture above must exist by
    // then to record the error.
    wait->ShowEvent();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no split component"));
}

TEST_F(TutorialWait, TracerWaitAllowsOnlyItsTwoPointsAndIgnoresAHiddenTracer) {
    auto* wait = Event<TutorialEventWaitForTracerBetweenAnchorPoints>(Step());
    wait->posA = {0, 0, 0};
    wait->posB = {4, 0, 0};
    Probe(Step(), "next");
    manager->StartTutorial();
    using Brush = WorldBehaviourScript::BrushType;
    // The ends are given in reverse, B to A: the order of the two points does not matter.
    EXPECT_TRUE(manager->CanConnectPoints({4, 0}, {0, 0}, Brush::BrushLineTracer));
    // 4.000001f is a different float from 4 and still passes, while 4.01 below is refused, so
    // points are compared with a tolerance between these two distances. The rope passes as well as
    // the tracer brush.
    EXPECT_TRUE(manager->CanConnectPoints({0, 0}, {4.000001f, 0}, Brush::BrushRope));
    EXPECT_FALSE(manager->CanConnectPoints({0, 0}, {4.01f, 0}, Brush::BrushLineTracer));
    // The message alone does not end the step, as no tracer is shown in this test.
    Messenger::Broadcast(StaticStrings::LineTraced);
    EXPECT_EQ(ShownStep(), 0);
}

}  // namespace
}  // namespace vz::game
