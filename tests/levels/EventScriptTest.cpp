/*
 * Checks the life of a plain event: a start that waits for its delay in game time, a completion
 * that is reported once for a run, and a reset that opens it for the next. Timing is probed by
 * stopping shortly before the expected moment and again shortly after. The last test checks that
 * an event reports to the level it sits in.
 */
#include <gtest/gtest.h>

#include "EventRunFixture.h"

namespace vz::game::testing {
namespace {

using EventScriptTest = EventRunTest;

TEST_F(EventScriptTest, DelayedStartCountsGameTime) {
    struct Row {
        float delay;
        float timeScale;
        double realSecondsBeforeStart;
    };
    // The real wait is the delay divided by the time scale: 2.0 at half speed takes 4.0 seconds,
    // and 1.0 at double speed takes 0.5.
    const Row rows[] = {{2.0f, 1.0f, 2.0}, {2.0f, 0.5f, 4.0}, {1.0f, 2.0f, 0.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.timeScale);
        // Keeps the clock and time scale of one row out of the next. The event is then made on its
        // own, without the level from the set-up.
        MainLoop::ResetEngine();
        StubEvent* e = GameObject::Create("e")->AddComponent<StubEvent>();
        e->order = 1;
        e->delay = row.delay;
        Time::SetTimeScale(row.timeScale);
        e->StartEvent();
        EXPECT_TRUE(e->HasPendingStart());
        Advance(row.realSecondsBeforeStart - 0.1);
        EXPECT_TRUE(e->starts.empty());
        Advance(0.2);
        ASSERT_EQ(e->starts.size(), 1u);
        EXPECT_FALSE(e->HasPendingStart());
    }
}

TEST_F(EventScriptTest, NoDelayStartsInsideTheCallAndPauseHoldsAPendingStart) {
    StubEvent* now = AddEvent(1, 0.0f);
    now->StartEvent();
    EXPECT_EQ(now->starts.size(), 1u);

    StubEvent* later = AddEvent(1, 1.0f);
    later->StartEvent();
    Time::SetTimeScale(0.0f);
    // Frames go on at time scale 0, but five real seconds add no game time, so the full delay is
    // still ahead.
    Advance(5.0);
    EXPECT_TRUE(later->starts.empty());
    Time::SetTimeScale(1.0f);
    Advance(1.1);
    EXPECT_EQ(later->starts.size(), 1u);
}

TEST_F(EventScriptTest, StartingAgainOrAbortingDropsThePendingStart) {
    StubEvent* e = AddEvent(1, 1.0f);
    e->StartEvent();
    Advance(0.6);
    e->StartEvent();  // the first timer would fire at 1.0
    // Now 1.2 seconds after the first start and 0.6 after the second. A first timer left running
    // would have fired by now; the second fires in the next step, at 1.2.
    Advance(0.6);
    EXPECT_TRUE(e->starts.empty());
    Advance(0.6);
    EXPECT_EQ(e->starts.size(), 1u);

    e->StartEvent();
    e->Abort();
    EXPECT_FALSE(e->HasPendingStart());
    Advance(2.0);
    EXPECT_EQ(e->starts.size(), 1u);

    // A destroyed event never starts late.
    e->StartEvent();
    Destroy(e->gameObject());
    // The event is gone and cannot be asked. The step shows that its pending start does not run on
    // a destroyed object.
    Advance(2.0);
}

TEST_F(EventScriptTest, CompletionIsReportedOncePerRunAndUngroupedEventsCountAsDone) {
    StubEvent* grouped = AddEvent(0);
    StubEvent* ungrouped = AddEvent(-1);
    runTime->SetNodeSystem(Graph({0}, {}));
    // Preparation marks the event with order -1 as done, since no group will ever start it and
    // waiting for it would hold up the run.
    runTime->PrepareEventQueue(level);
    EXPECT_FALSE(grouped->HasCompleted());
    EXPECT_TRUE(ungrouped->HasCompleted());

    runTime->StartEventQueue();
    grouped->Finish();
    grouped->Finish();
    ungrouped->Finish();  // reported at preparation: never reaches the run-time
    EXPECT_EQ(log, (std::vector<std::string>{"start 0", "end 0"}));
    EXPECT_EQ(judged, 1);

    // The reset opens the grouped event again but leaves the ungrouped one done, so the next run
    // does not wait for it either.
    runTime->Reset();
    EXPECT_FALSE(grouped->HasCompleted());
    EXPECT_TRUE(ungrouped->HasCompleted());
}

TEST_F(EventScriptTest, ReportsGoToTheRunTimeOfTheirOwnLevel) {
    GameObject* next = MakeLevel("NextLevel");
    StubEvent* mine = AddEvent(0);
    // Both levels exist at once, so the run-time has to be found through the event's place in the
    // hierarchy. No queue has been prepared at this point.
    StubEvent* theirs = AddEvent(0, 0.0f, ChildNamed(next, "Events"));
    EXPECT_EQ(mine->RunTime(), runTime);
    EXPECT_EQ(theirs->RunTime(), next->GetComponent<NodeEventManager>());
    EXPECT_EQ(AddEvent(1)->GetDisplayString(), "EMPTY");
}

}  // namespace
}  // namespace vz::game::testing
