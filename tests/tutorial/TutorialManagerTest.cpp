#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "tutorial/TutorialEventBroadcastCallback.h"
#include "tutorial/TutorialEventBroadcastMessage.h"
#include "tutorial/TutorialFixture.h"

namespace vz::game {
namespace {

using testing::ProbeEvent;
using Strings = std::vector<std::string>;

class TutorialSequencer : public testing::TutorialTest {
protected:
    // Three steps a, b (with a child b2) and c; the journal is empty afterwards.
    void ThreeSteps() {
        Probe(Step(), "a");
        GameObject* b = Step();
        ProbeEvent* b1 = Probe(b, "b");
        Probe(b1->gameObject(), "b2");
        Probe(Step(), "c");
    }
    void Advance() { Messenger::Broadcast(StaticStrings::TutorialStepComplete); }
};

TEST_F(TutorialSequencer, StartsAdvancesAndWrapsAroundAfterTheLastStep) {
    ThreeSteps();
    Frames(1);  // the manager listens from its first frame
    manager->StartTutorial();
    EXPECT_EQ(TakeJournal(), (Strings{"prepare:a", "prepare:b", "prepare:b2", "prepare:c", "show:a"}));
    EXPECT_EQ(manager->currentEventIndex, 1);

    struct Row {
        Strings journal;
        int index;
        size_t active;
    };
    const std::vector<Row> advances{
        {{"hide:a", "show:b", "show:b2"}, 2, 2},
        {{"hide:b", "hide:b2", "show:c"}, 3, 1},
        // Past the last step: over, and every connection allowed again.
        {{"hide:c"}, 0, 0},
        // One more: step 0 again, without a new preparation.
        {{"show:a"}, 1, 1},
    };
    for (size_t i = 0; i < advances.size(); ++i) {
        SCOPED_TRACE(i);
        Advance();
        EXPECT_EQ(TakeJournal(), advances[i].journal);
        EXPECT_EQ(manager->currentEventIndex, advances[i].index);
        EXPECT_EQ(manager->currentActiveEvents.size(), advances[i].active);
    }
}

TEST_F(TutorialSequencer, EmptyContainerOrInactiveStepEndsTheTutorialThere) {
    // No steps at all: nothing shows and everything may be joined.
    manager->StartTutorial();
    EXPECT_EQ(manager->currentEventIndex, 0);
    EXPECT_TRUE(manager->CanConnectPoints({0, 0}, {1, 0}, WorldBehaviourScript::BrushType::BrushRoad));

    // A step whose only event lies on an inactive object counts as empty; the step after it never shows.
    Probe(Step(), "a");
    ProbeEvent* hidden = Probe(Step(), "hidden");
    hidden->gameObject()->SetActive(false);
    Probe(Step(), "c");
    manager->StartTutorial();
    TakeJournal();
    manager->StepComplete();
    EXPECT_EQ(TakeJournal(), (Strings{"hide:a"}));
    EXPECT_EQ(manager->currentEventIndex, 0);
    EXPECT_TRUE(manager->currentActiveEvents.empty());

    // Without a container the manager does nothing at all.
    manager->tutorialContainer.reset();
    manager->StartTutorial();
    manager->ResetTutorial();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(TutorialSequencer, ResetMidTutorialRestartsFromStepZeroAndKeepsTheFlags) {
    for (const char* id : {"a", "b", "c", "d"}) Probe(Step(), id);
    manager->StartTutorial();
    manager->StepComplete();
    manager->StepComplete();
    manager->StepComplete();
    ASSERT_EQ(ShownStep(), 3);
    manager->disableUndo = false;
    manager->disableSimulation = true;
    TakeJournal();

    manager->ResetTutorial();
    EXPECT_EQ(TakeJournal(), (Strings{"hide:d", "prepare:a", "prepare:b", "prepare:c", "prepare:d", "show:a"}));
    EXPECT_EQ(ShownStep(), 0);
    EXPECT_FALSE(manager->disableUndo);
    EXPECT_TRUE(manager->disableSimulation);
}

TEST_F(TutorialSequencer, StoppedStepIsHiddenButStillAnswersConnections) {
    ProbeEvent* allow = Probe(Step(), "allow");
    ProbeEvent* refuse = Probe(allow->gameObject()->transform()->parent()->gameObject(), "refuse");
    refuse->answer = false;
    manager->StartTutorial();
    const Vector2 a{0, 0}, b{1, 0};
    EXPECT_FALSE(manager->CanConnectPoints(a, b, WorldBehaviourScript::BrushType::BrushRoad));

    manager->StopTutorial();
    EXPECT_FALSE(allow->IsShowing());
    EXPECT_FALSE(manager->CanConnectPoints(a, b, WorldBehaviourScript::BrushType::BrushRoad));
    refuse->answer = true;
    EXPECT_TRUE(manager->CanConnectPoints(a, b, WorldBehaviourScript::BrushType::BrushRoad));
}

TEST_F(TutorialSequencer, TwoAdvancingListenersOfOneStepSkipTheNextStep) {
    GameObject* first = Step();
    for (const char* id : {"x", "y"}) {
        ProbeEvent* probe = Probe(first, id);
        probe->Listen("Go", [probe] { probe->NextStep(); });
    }
    Probe(Step(), "b");
    Probe(Step(), "c");
    manager->StartTutorial();
    Messenger::Broadcast("Go");
    EXPECT_EQ(ShownStep(), 2);
}

TEST_F(TutorialSequencer, ListenerAddedByTheNextStepWaitsForTheNextMessage) {
    // Each step ends on "Go" and the next one listens to it again: one message, one step.
    for (int i = 0; i < 3; ++i) {
        auto* callback = Event<TutorialEventBroadcastCallback>(Step());
        callback->broadcastString = "Go";
    }
    manager->StartTutorial();
    Messenger::Broadcast("Go");
    EXPECT_EQ(ShownStep(), 1);
    Messenger::Broadcast("Go");
    EXPECT_EQ(ShownStep(), 2);
    // Hidden steps leave no listener behind.
    EXPECT_EQ(Messenger::ListenerCount("Go"), 1u);
}

TEST_F(TutorialSequencer, StepThatEndsItselfWhileShownAdvancesOnceItsShowIsOver) {
    // Every step waits for "Go" and then sends it from its own show.
    for (const char* id : {"a", "b", "c"}) {
        GameObject* step = Step();
        Event<TutorialEventBroadcastCallback>(step)->broadcastString = "Go";
        Probe(step, id);
        Event<TutorialEventBroadcastMessage>(step)->broadcastString = "Go";
    }
    manager->StartTutorial();
    // Each step shown once, whole, then the next; the tutorial ends after the last.
    EXPECT_EQ(TakeJournal(), (Strings{"prepare:a", "prepare:b", "prepare:c", "show:a", "hide:a", "show:b", "hide:b",
                                      "show:c", "hide:c"}));
    EXPECT_EQ(manager->currentEventIndex, 0);
    EXPECT_EQ(Messenger::ListenerCount("Go"), 0u);
}

TEST_F(TutorialSequencer, PreparationTakesTheFirstEventOfEachActiveTaggedObject) {
    GameObject* step = Step();
    ProbeEvent* first = Probe(step, "first");
    auto* second = first->gameObject()->AddComponent<ProbeEvent>();
    second->id = "second";
    second->journal = &journal;
    ProbeEvent* inactive = Probe(step, "inactive");
    inactive->gameObject()->SetActive(false);
    ProbeEvent* untagged = Probe(step, "untagged");
    untagged->gameObject()->SetTag("Untagged");

    manager->StartTutorial();
    // Preparation: tagged and active objects, first component only; the step shows both components
    // of the first object and the untagged one, in hierarchy order.
    EXPECT_EQ(TakeJournal(), (Strings{"prepare:first", "show:first", "show:second", "show:untagged"}));
}

TEST_F(TutorialSequencer, StepEndedWithoutAManagerIsLogged) {
    ProbeEvent* probe = Probe(Step(), "a");
    manager->StartTutorial();
    manager->gameObject()->SetTag("Untagged");
    LogCapture log;
    probe->NextStep();
    EXPECT_EQ(ShownStep(), 0);
    EXPECT_TRUE(log.Contains("without a TutorialManager"));
}

}  // namespace
}  // namespace vz::game
