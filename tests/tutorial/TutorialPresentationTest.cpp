/*
 * Drives tutorial events through a stepped tutorial and checks what they leave behind: the calls
 * recorded by hud, the active state of objects, flags on the manager, line geometry and the shown
 * step. A typical test lays out steps, sets fields on their events, starts the manager, then
 * pushes on with Messenger broadcasts, StepComplete or simulated frames. hud->Take() returns the
 * calls made since the last Take, so each one closes a phase of the test. Time scale and the
 * localization source are static state shared between tests, so TearDown puts them back.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/Time.h"
#include "tutorial/TutorialEventActivateObject.h"
#include "tutorial/TutorialEventEnableObject.h"
#include "tutorial/TutorialEventHighlightTool.h"
#include "tutorial/TutorialEventInfoBox.h"
#include "tutorial/TutorialEventLineBetweenObjects.h"
#include "tutorial/TutorialEventLineBetweenPositions.h"
#include "tutorial/TutorialEventPointArrow.h"
#include "tutorial/TutorialEventPulsateButton.h"
#include "tutorial/TutorialEventPulsateFailTryAgain.h"
#include "tutorial/TutorialEventPulsateStart.h"
#include "tutorial/TutorialEventPulsateStop.h"
#include "tutorial/TutorialEventPulsateTools.h"
#include "tutorial/TutorialEventShowSwipeGesturesPanel.h"
#include "tutorial/TutorialEventSplitJointChooserListen.h"
#include "tutorial/TutorialEventTutorialComplete.h"
#include "tutorial/TutorialEventUIStates.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialSplitJointChooser.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {
namespace {

using Strings = std::vector<std::string>;
using Brush = WorldBehaviourScript::BrushType;
using Tool = WorldBehaviourScript::ToolType;

class TutorialPresentation : public testing::TutorialTest {
protected:
    // The language test installs a term source that captures a local variable by reference, so the
    // source must be dropped before another test can look up a term. A time scale left at 0 would
    // likewise freeze scaled time for the tests that follow.
    void TearDown() override {
        ScriptLocalization::SetTermSource({});
        Time::SetTimeScale(1.0f);
        TutorialTest::TearDown();
    }
    // Starts the tutorial after the first frame (events listen from their start), then clears the
    // HUD record.
    void Begin() {
        Frames(1);
        manager->StartTutorial();
    }
    // Runs frames of 0.1 s each. Adding 0.5 before the cast rounds to the nearest frame count, so
    // 1.1 s gives 11 frames even when the product is not exactly 11; a bare cast would lose a
    // frame whenever it fell just below.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 10.0 + 0.5), 0.1); }
};

// --- The HUD calls of the arrow and button kinds ------------------------------------------------

TEST_F(TutorialPresentation, ArrowAndButtonKindsCallTheHudOnShowMessagesAndHide) {
    // One event kind per row. The three string lists match the three phases that the loop
    // separates with Take: showing, messages while shown, and hiding.
    struct Row {
        const char* name;
        std::function<void(GameObject*)> add;
        std::vector<const char*> messages;  // broadcast while shown
        Strings onShow, onMessages, onHide;
    };
    // Messages listed twice tell apart kinds that react each time from kinds that react once.
    // JointBroken twice gives two PulseStop(1) calls, while Start twice gives a single
    // PulseStart(0). Hiding then sends the off call regardless, which is why PulseStart(0) is
    // expected again in onHide. With waitForBreak off, the pulse comes with the show and
    // JointBroken adds nothing.
    const std::vector<Row> rows{
        {"highlight tool",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventHighlightTool>(s)->toolType = Tool::Undo; }, {},
         {"HighlightToolType(6,1,0)"}, {}, {"HighlightToolType(6,0,0)"}},
        {"pulsate stop button", [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateButton>(s); }, {},
         {"PulseStop(1)"}, {}, {"PulseStop(0)"}},
        {"pulsate stop on break",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateStop>(s); }, {"JointBroken", "JointBroken"},
         {}, {"PulseStop(1)", "PulseStop(1)"}, {"PulseStop(0)"}},
        {"pulsate stop at once",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateStop>(s)->waitForBreak = false; },
         {"JointBroken"}, {"PulseStop(1)"}, {}, {"PulseStop(0)"}},
        {"pulsate start until the run starts",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateStart>(s); }, {"Start", "Start"},
         {"PulseStart(1)"}, {"PulseStart(0)"}, {"PulseStart(0)"}},
        {"retry after a failure",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateFailTryAgain>(s); }, {"LevelFailed"}, {},
         {"PulseRetry(1)"}, {"PulseRetry(0)"}},
        {"tools until toggled",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventPulsateTools>(s); }, {"ToolsToggled", "ToolsToggled"},
         {"HighlightTools(1)"}, {"HighlightTools(0)"}, {"HighlightTools(0)"}},
        {"swipe panel while recording",
         [](GameObject* s) { testing::AddTaggedEvent<TutorialEventShowSwipeGesturesPanel>(s); },
         {"StartRecording", "StopRecording", "StopRecording"}, {}, {"SwipePanel(1)", "SwipePanel(0)"},
         {"SwipePanel(0)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The framework has already run SetUp once before the test body; repeating it keeps a row
        // from building on the steps and HUD calls of the row before.
        SetUp();
        row.add(Step());
        // StepComplete needs a step to move on to. The probe makes no HUD calls, so whatever is
        // recorded during the change of step comes from the kind under test being hidden.
        Probe(Step(), "next");
        Begin();
        EXPECT_EQ(hud->Take(), row.onShow);
        for (const char* message : row.messages) Messenger::Broadcast(message);
        EXPECT_EQ(hud->Take(), row.onMessages);
        manager->StepComplete();
        EXPECT_EQ(hud->Take(), row.onHide);
        // Hidden, the kind no longer reacts.
        for (const char* message : row.messages) Messenger::Broadcast(message);
        EXPECT_EQ(hud->Take(), Strings{});
    }
}

// Calls PrepareEvents, NextEvents and StepComplete one by one, because StartTutorial prepares and
// shows in one go and the state between the two could not be seen.
TEST_F(TutorialPresentation, ObjectSwitchesFollowPrepareShowAndHide) {
    struct Row {
        const char* name;
        std::function<TutorialEvent*(GameObject* step, GameObject* target)> add;
        // Expected activeSelf of the target after each of the three phases.
        bool prepared, shown, hidden;
    };
    // In all four rows preparation leaves the target inactive, so it cannot be seen before its
    // step. The rows differ after the hide: TutorialEventActivateObject leaves its target on
    // unless hideAfter is set, while the other two kinds switch theirs off.
    const std::vector<Row> rows{
        {"activate, kept", [](GameObject* s, GameObject* o) {
             auto* e = testing::AddTaggedEvent<TutorialEventActivateObject>(s);
             e->target = o;
             return e;
         }, false, true, true},
        {"activate, hidden after", [](GameObject* s, GameObject* o) {
             auto* e = testing::AddTaggedEvent<TutorialEventActivateObject>(s);
             e->target = o;
             e->hideAfter = true;
             return e;
         }, false, true, false},
        {"enable, deactivated on hide", [](GameObject* s, GameObject* o) {
             auto* e = testing::AddTaggedEvent<TutorialEventEnableObject>(s);
             e->spriteObject = o;
             return e;
         }, false, true, false},
        {"point arrow", [](GameObject* s, GameObject* o) {
             auto* e = testing::AddTaggedEvent<TutorialEventPointArrow>(s);
             e->arrowPrefab = o;
             return e;
         }, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        GameObject* target = GameObject::Create("Target");
        GameObject* first = Step();
        row.add(first, target);
        Probe(Step(), "next");
        manager->PrepareEvents();
        EXPECT_EQ(target->activeSelf(), row.prepared);
        manager->NextEvents();
        EXPECT_EQ(target->activeSelf(), row.shown);
        manager->StepComplete();
        EXPECT_EQ(target->activeSelf(), row.hidden);
    }
    // An unset object is a content fault: logged, nothing else.
    LogCapture log;
    Event<TutorialEventActivateObject>(Step())->ShowEvent();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no target"));
}

// The HUD calls are compared as an ordered list, so a changed order fails as well as a changed
// argument. disableRedo and disableDrawing are not set here; their checks pin the outcome when a
// lesson leaves them alone: redo refused, drawing allowed.
TEST_F(TutorialPresentation, UiStatesSetTheHudAndCopyTheFlags) {
    auto* states = Event<TutorialEventUIStates>(Step());
    states->showToolsContainer = false;
    states->disableUndo = false;
    states->disableMove = false;
    states->disableSimulation = true;
    states->disableInteraction = true;
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"ToggleStartStop(1)", "ForceHideTools(1)", "ToggleTools(0)", "ToggleUndo(1)",
                                    "ToggleUndo(1)", "SetBrushState(5,1)", "SetBrushState(3,0)",
                                    "SetBrushState(12,0)"}));
    EXPECT_FALSE(manager->disableUndo);
    EXPECT_TRUE(manager->disableRedo);
    EXPECT_FALSE(manager->disableMove);
    EXPECT_TRUE(manager->disableSimulation);
    EXPECT_TRUE(manager->disableInteraction);
    EXPECT_FALSE(manager->disableDrawing);
}

// Unlike the kinds in the table above, this event goes on listening after its step is hidden.
// StepComplete moves to the probe step first, and the LevelWon sent afterwards must still open the
// panel and send TutorialComplete exactly once.
TEST_F(TutorialPresentation, TutorialCompleteAnswersTheWinEvenAfterItsStepWasHidden) {
    Event<TutorialEventTutorialComplete>(Step());
    Probe(Step(), "after");
    int completes = 0;
    Messenger::AddListener(StaticStrings::TutorialComplete, [&] { ++completes; });
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"SetToolState(1,1)", "FlipH(1)", "FlipV(1)"}));
    manager->StepComplete();
    Messenger::Broadcast(StaticStrings::LevelWon);
    EXPECT_EQ(hud->Take(), (Strings{"TutorialCompletePanel()"}));
    EXPECT_EQ(completes, 1);
}

// --- Info boxes -----------------------------------------------------------------------------------

TEST_F(TutorialPresentation, InfoBoxDelayOutlivesItsStepOnRealTime) {
    auto* box = Event<TutorialEventInfoBox>(Step());
    box->message = "Hello";
    box->delay = 2.0f;
    Probe(Step(), "next");
    Begin();
    // Real time: a pause does not hold the wait.
    Time::SetTimeScale(0.0f);
    // Ten frames make 1.0 s of the 2.0 s delay, so nothing may show yet.
    Seconds(1.0);
    EXPECT_EQ(hud->Take(), Strings{});
    manager->StepComplete();
    // Hiding the step sends HideInfoBox although the box has not appeared, and it does not cancel
    // the pending delay.
    EXPECT_EQ(hud->Take(), (Strings{"HideInfoBox()"}));
    // Brings the total to 2.1 s, just past the delay. The text appears now even though step 1 is
    // already the shown one.
    Seconds(1.1);
    EXPECT_EQ(hud->Take(), (Strings{"ShowInfo(Hello,1)"}));
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(TutorialPresentation, InfoBoxAutoHideStandsStillWhilePaused) {
    auto* box = Event<TutorialEventInfoBox>(Step());
    box->message = "Soon gone";
    box->autoHide = true;
    // Shows up as the 0 at the end of ShowInfo; boxes that keep the default record a 1 there.
    box->playSound = false;
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"ShowInfo(Soon gone,0)"}));
    Time::SetTimeScale(0.0f);
    Seconds(10.0);
    EXPECT_EQ(hud->Take(), Strings{});
    Time::SetTimeScale(1.0f);
    Seconds(4.5);
    EXPECT_EQ(hud->Take(), Strings{});
    Seconds(0.6);
    EXPECT_EQ(hud->Take(), (Strings{"HideInfoBox()"}));
}

TEST_F(TutorialPresentation, InfoBoxHidesDuringARunAndComesBackUnlessItHidesItself) {
    for (bool autoHide : {false, true}) {
        SCOPED_TRACE(autoHide);
        SetUp();
        auto* box = Event<TutorialEventInfoBox>(Step());
        box->message = "Run";
        box->autoHide = autoHide;
        Probe(Step(), "next");
        Begin();
        hud->Take();
        Messenger::Broadcast(StaticStrings::Start);
        EXPECT_EQ(hud->Take(), (Strings{"HideInfoBox()"}));
        Messenger::Broadcast(StaticStrings::Stop);
        // A box that hides itself is not brought back by Stop, so the autoHide round expects an
        // empty list where the other expects ShowInfoBox.
        EXPECT_EQ(hud->Take(), autoHide ? Strings{} : Strings{"ShowInfoBox()"});
        // Once its step is over, a run changes nothing.
        manager->StepComplete();
        // Discards the calls made by hiding the step, so the check below sees only what the second
        // run causes.
        hud->Take();
        Messenger::Broadcast(StaticStrings::Start);
        Messenger::Broadcast(StaticStrings::Stop);
        EXPECT_EQ(hud->Take(), Strings{});
    }
}

TEST_F(TutorialPresentation, InfoBoxWithCoverEndsItsStepWhenTheCoverIsTapped) {
    auto* box = Event<TutorialEventInfoBox>(Step());
    box->message = "Tap me";
    box->swallowTouches = true;
    box->otherSide = true;
    Probe(Step(), "next");
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"ShowLeftInfo(Tap me,1)", "Swallow(1)"}));
    Messenger::Broadcast(StaticStrings::InfoPanelClicked);
    EXPECT_EQ(ShownStep(), 1);
    // The first tap hid step 0 together with its box. If the box still listened, this tap would
    // push the tutorial past the probe step and the shown step would no longer be 1.
    Messenger::Broadcast(StaticStrings::InfoPanelClicked);
    EXPECT_EQ(ShownStep(), 1);
}

TEST_F(TutorialPresentation, LanguageChangeShowsTheLastTermedBoxEvenUnshown) {
    std::string language = "en";
    // The lambda reads language at every lookup, so assigning "de" later turns en:Lesson1 into
    // de:Lesson1 without installing a new source.
    ScriptLocalization::SetTermSource(
        [&](std::string_view term) { return std::optional<std::string>(language + ":" + std::string(term)); });
    auto* first = Event<TutorialEventInfoBox>(Step());
    first->localizedKey = "Lesson1";
    // A box with a plain message and no localizedKey. It must stay out of the language change, so
    // its text appears in neither expected list.
    Event<TutorialEventInfoBox>(Step())->message = "no term";
    auto* later = Event<TutorialEventInfoBox>(Step());
    later->localizedKey = "Lesson3";
    later->otherSide = true;
    Begin();
    EXPECT_EQ(hud->Take(), (Strings{"ShowInfo(en:Lesson1,1)"}));
    language = "de";
    Messenger::Broadcast(StaticStrings::LanguageChanged);
    // Without sound, in bus order: the box of step 2 speaks last although its step never showed.
    EXPECT_EQ(hud->Take(), (Strings{"ShowInfo(de:Lesson1,0)", "ShowLeftInfo(de:Lesson3,0)"}));
}

// --- Guide lines and the split-joint lesson ---------------------------------------------------------

TEST_F(TutorialPresentation, GuideLinesLiveFromPreparationToHideAndHideDuringARun) {
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({1, 2, 0});
    GameObject* b = GameObject::Create("B");
    b->transform()->SetPosition({4, 2, 0});
    GameObject* first = Step();
    auto* objects = Event<TutorialEventLineBetweenObjects>(first);
    objects->objectA = a;
    objects->objectB = b;
    auto* positions = Event<TutorialEventLineBetweenPositions>(first);
    positions->start = {0, 0, 0};
    positions->end = {0, 3, 0};
    Probe(Step(), "next");
    Begin();

    // A raw pointer into the line that the event holds; use it only until StepComplete below,
    // which ends the line.
    LineRenderer* line = objects->vectorLine.get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->gameObject()->name(), "Line");
    EXPECT_EQ(positions->vectorLine->gameObject()->name(), "LineBetweenPositions");
    EXPECT_EQ(line->points(), (std::vector<Vector3>{{1, 2, 0}, {4, 2, 0}}));
    EXPECT_EQ(positions->vectorLine->points(), (std::vector<Vector3>{{0, 0, 0}, {0, 3, 0}}));
    EXPECT_EQ(line->width(), 16.0f);
    EXPECT_EQ(line->color(), Color(0.0f, 0.0f, 0.0f, 0.3f));
    // The dashes run with real time: -2 per second, kept within one repeat.
    const double before = Time::realtimeSinceStartup();
    Frames(1, 0.1);
    // The start time was read before the frame, hence the added 0.1. fmod keeps the sign of its
    // first argument, so the offset stays above -1 and at most 0: at 1.1 s it is fmod(-2.2, 1.0) =
    // -0.2.
    EXPECT_NEAR(line->textureOffset(), std::fmod(-2.0 * (before + 0.1), 1.0), 1e-4);

    Messenger::Broadcast(StaticStrings::Start);
    EXPECT_FALSE(line->enabled());
    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_TRUE(line->enabled());

    manager->StepComplete();
    // The event's reference is empty as soon as the step is hidden; the lookup by name waits one
    // more frame, by which time the object has left the scene.
    EXPECT_FALSE(objects->vectorLine);
    Frames(1);
    EXPECT_EQ(GameObject::Find("Line"), nullptr);

    // Shown again without a new preparation: no line, and the fault is logged.
    LogCapture log;
    // The probe step is showing here. The first call ends the tutorial after its last step, and
    // the second starts again at step 0 without running the preparation that creates the lines.
    manager->StepComplete();
    manager->StepComplete();
    ASSERT_EQ(ShownStep(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "shown without being prepared"));
    EXPECT_FALSE(objects->vectorLine);
}

TEST_F(TutorialPresentation, SplitChooserLessonCountsMarkedChoosersFromZeroEachShow) {
    TemplateRegistry::Register("TestSplitMarker", [](Transform* parent) {
        GameObject* marker = GameObject::Create("Marker", parent);
        marker->AddComponent<TutorialSplitJointChooser>();
        // Markers come out of the template inactive, so the activeSelf check further down proves
        // that the event switched them on.
        marker->SetActive(false);
        return marker;
    });
    // No chooser in view: the first click ends the step; shown again, it counts from 0 again.
    auto* listen = Event<TutorialEventSplitJointChooserListen>(Step());
    listen->prefab = "TestSplitMarker";
    Probe(Step(), "next");
    Begin();
    EXPECT_EQ(listen->count, 0);
    // With count 0 a single click is already enough to end the step.
    Messenger::Broadcast("TutorialCycleSplit");
    EXPECT_EQ(ShownStep(), 1);
    manager->ResetTutorial();
    EXPECT_EQ(listen->clickedCount, 0);

    // Two choosers in view: both get an active marker, and both must be clicked.
    manager->StopTutorial();
    // The choosers must exist before ResetTutorial, since the event looks for objects with this
    // tag when the tutorial is started again. Each one found receives a marker as its child.
    for (const char* name : {"ChooserA", "ChooserB"}) GameObject::Create(name)->SetTag("SplitJointChooser");
    manager->ResetTutorial();
    EXPECT_EQ(listen->count, 2);
    GameObject* marker = GameObject::Find("ChooserA")->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(marker->activeSelf());
    // Clicking a marker switches it off and counts as one of the two clicks needed, so step 0
    // stays. The broadcast below supplies the second click and ends the step.
    marker->GetComponent<TutorialSplitJointChooser>()->Cycle();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(ShownStep(), 0);
    Messenger::Broadcast("TutorialCycleSplit");
    EXPECT_EQ(ShownStep(), 1);
}

}  // namespace
}  // namespace vz::game
