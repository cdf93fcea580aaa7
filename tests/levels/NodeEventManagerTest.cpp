/*
 * Runs a NodeEventManager over small group graphs and checks which groups start, in what order,
 * and when the run is judged. A test puts stub events into groups and starts a run on a graph. It
 * then ends the events by hand, so each step of the run can be checked between two calls. A group
 * without events ends as soon as it is reached, so a wave can cross several groups inside
 * StartRun. The fixture's log and judged counter carry on through a test body, so a second run
 * there must reckon with what the first one left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRunFixture.h"
#include "pieces/HydraulicPhaseEvent.h"

namespace vz::game::testing {
namespace {

using Strings = std::vector<std::string>;
using NodeEventManagerTest = EventRunTest;

// Group 0 holds no event, so it ends inside StartRun and group 1 is already running when the first
// check is made.
TEST_F(NodeEventManagerTest, ChainStartsEachGroupWhenTheOneBeforeEnds) {
    StubEvent* a = AddEvent(1);
    StubEvent* b = AddEvent(2, 1.0f);
    StubEvent* c = AddEvent(3);
    StartRun(Graph({0, 1, 2, 3}, {{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(log, (Strings{"end 0", "start 1"}));
    EXPECT_EQ(runTime->GetActiveGroupIDs(), (std::vector<int>{1}));
    EXPECT_EQ(a->starts.size(), 1u);
    EXPECT_TRUE(b->starts.empty());

    // The half second sets two readings of b's delay apart: counted from the start of the run b
    // would start at 1.0, counted from its group's start at 1.5.
    Advance(0.5);
    a->Finish();
    EXPECT_EQ(runTime->GetActiveGroupIDs(), (std::vector<int>{2}));
    EXPECT_TRUE(b->starts.empty());  // its delay runs from the group start
    Advance(1.1);
    ASSERT_EQ(b->starts.size(), 1u);
    EXPECT_NEAR(b->starts[0] - a->starts[0], 1.5, 0.05);
    EXPECT_TRUE(c->starts.empty());

    b->Finish();
    EXPECT_EQ(c->starts.size(), 1u);
    // Two of the three groups have ended by now, but the judgement has to wait for the last one.
    EXPECT_EQ(judged, 0);
    c->Finish();
    EXPECT_EQ(judged, 1);
    EXPECT_TRUE(runTime->GetActiveGroupIDs().empty());
    EXPECT_EQ(log, (Strings{"end 0", "start 1", "end 1", "start 2", "end 2", "start 3", "end 3"}));
}

// A group with several inputs starts only when all of them have ended, whichever ends first.
TEST_F(NodeEventManagerTest, JoinWaitsForItsLaterInputAndStartsOnce) {
    StubEvent* left = AddEvent(1);
    StubEvent* right = AddEvent(2);
    StubEvent* join = AddEvent(3);
    // The join is reached twice from group 2 as well: repeated connections start it once.
    StartRun(Graph({0, 1, 2, 3}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {2, 3}}));
    // With right ended first, one finished input, even one connected twice, must not be enough to
    // start the join.
    right->Finish();
    EXPECT_TRUE(join->starts.empty());
    left->Finish();
    EXPECT_EQ(join->starts.size(), 1u);
    EXPECT_EQ(runTime->GetActiveGroupIDs(), (std::vector<int>{3}));
    join->Finish();
    EXPECT_EQ(judged, 1);
}

TEST_F(NodeEventManagerTest, GroupReachedTwiceInOneWaveIsNotStartedTwice) {
    // Two event-free inputs both let group 3 start while it is still running.
    StubEvent* last = AddEvent(3);
    StartRun(Graph({0, 1, 2, 3}, {{0, 1}, {0, 2}, {1, 3}, {2, 3}}));
    // Groups 1 and 2 end within StartRun, so a second start of group 3 would already show here,
    // before any frame has passed.
    EXPECT_EQ(last->starts.size(), 1u);
    EXPECT_EQ(runTime->GetActiveGroupIDs(), (std::vector<int>{3}));
    last->Finish();
    EXPECT_EQ(judged, 1);
}

// A run with nothing to finish must not count as finished. The graphs are a lone start group, a
// chain of empty groups, and a graph without even a group 0.
TEST_F(NodeEventManagerTest, LevelWithoutEventsIsNeverJudged) {
    const NodeSystem graphs[] = {Graph({0}, {}), Graph({0, 1, 2}, {{0, 1}, {1, 2}}), NodeSystem{}};
    for (const NodeSystem& graph : graphs) {
        StartRun(graph);
        // The second that passes rules out a judgement that merely comes late.
        Advance(1.0);
        EXPECT_EQ(judged, 0);
    }
}

// Group 5 is in the graph but nothing leads to it, and group 9 is not in the graph at all. The run
// is judged once the one reached event ends, although two events never started.
TEST_F(NodeEventManagerTest, UnreachedGroupNeitherStartsNorBlocks) {
    StubEvent* reached = AddEvent(1);
    StubEvent* orphan = AddEvent(5);
    StubEvent* missing = AddEvent(9);  // no such group in the graph
    StartRun(Graph({0, 1, 5}, {{0, 1}}));
    reached->Finish();
    EXPECT_TRUE(orphan->starts.empty());
    EXPECT_TRUE(missing->starts.empty());
    EXPECT_EQ(judged, 1);
}

TEST_F(NodeEventManagerTest, AwaitedEventStillOpenBlocksTheJudgement) {
    // Group 2 is started by group 1 and also leads nowhere; group 3 only waits on group 1.
    StubEvent* first = AddEvent(1);
    StubEvent* slow = AddEvent(2);
    StubEvent* quick = AddEvent(3);
    StartRun(Graph({0, 1, 2, 3}, {{0, 1}, {1, 2}, {1, 3}}));
    first->Finish();
    quick->Finish();
    // Group 3 has ended and leads nowhere, but the end of one branch is not the end of the run.
    EXPECT_EQ(judged, 0);  // group 2 is still running
    slow->Finish();
    EXPECT_EQ(judged, 1);
}

// Reset ends the run but keeps the graph: the second run below starts without setting one again.
TEST_F(NodeEventManagerTest, ResetClearsTheRunAndANewRunStartsAfresh) {
    StubEvent* a = AddEvent(1);
    StubEvent* b = AddEvent(2, 2.0f);
    StartRun(Graph({0, 1, 2}, {{0, 1}, {1, 2}}));
    a->Finish();
    EXPECT_TRUE(b->HasPendingStart());
    runTime->Reset();
    EXPECT_TRUE(runTime->GetActiveGroupIDs().empty());
    EXPECT_TRUE(runTime->GetActivatedGroupIDs().empty());
    EXPECT_FALSE(a->HasCompleted());
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(b->resets, 1);
    // Three seconds outlast b's delay of 2.0, so a start that survived the reset would have
    // happened by now.
    Advance(3.0);
    EXPECT_TRUE(b->starts.empty());  // its pending start died with the run

    log.clear();
    runTime->PrepareForSimulation();
    runTime->StartEventQueue();
    EXPECT_EQ(log, (Strings{"end 0", "start 1"}));
    // The stub keeps its list of starts through a reset, so the count covers both runs.
    EXPECT_EQ(a->starts.size(), 2u);
    a->Finish();
    Advance(2.1);
    b->Finish();
    EXPECT_EQ(judged, 1);
}

TEST_F(NodeEventManagerTest, CyclesAndDeepDiamondsOfEventFreeGroupsEnd) {
    {
        SCOPED_TRACE("cycle");
        StubEvent* after = AddEvent(4);
        // 1 -> 2 -> 3 -> 1, with a way out to 4.
        StartRun(Graph({0, 1, 2, 3, 4}, {{0, 1}, {1, 2}, {2, 3}, {3, 1}, {3, 4}}));
        // The walk must leave the ring 1, 2, 3 by itself within StartRun and still take the way
        // out.
        EXPECT_EQ(after->starts.size(), 1u);
        after->Finish();
        EXPECT_EQ(judged, 1);
        // The diamond below has a group 4 as well, the left one of its second layer. A leftover
        // stub there would hold up that run, so it is destroyed and a frame is run first.
        Destroy(after->gameObject());
        Frames(1);
    }
    {
        SCOPED_TRACE("diamond");
        // 30 layers of two event-free groups joined by one, ending in a group with an event.
        std::vector<int> ids{0};
        std::vector<Edge> edges;
        int top = 0;
        int next = 1;
        // Each layer doubles the number of paths to the bottom, giving 2^30 in the end, so a walk
        // that follows every path would not finish in useful time.
        for (int layer = 0; layer < 30; ++layer) {
            int left = next++, right = next++, join = next++;
            ids.insert(ids.end(), {left, right, join});
            edges.insert(edges.end(), {{top, left}, {top, right}, {left, join}, {right, join}});
            top = join;
        }
        int last = next;
        ids.push_back(last);
        edges.push_back({top, last});
        StubEvent* end = AddEvent(last);
        // The cycle part left judged at 1 and its entries in the log, and the checks below count
        // from zero.
        judged = 0;
        log.clear();
        runTime->Reset();
        StartRun(Graph(ids, edges));
        EXPECT_EQ(end->starts.size(), 1u);
        // There are 1 + 30 * 3 + 1 = 92 groups, so one start and one end for each makes at most
        // 184 entries. Groups walked again for every path would go far beyond 400.
        EXPECT_LT(log.size(), 400u);
        end->Finish();
        EXPECT_EQ(judged, 1);
    }
}

// Three events share group 0, but only the active one below this level's own object belongs to the
// run. The others sit in another level and under an inactive parent.
TEST_F(NodeEventManagerTest, RunTimeCollectsOnlyItsOwnLevel) {
    StubEvent* mine = AddEvent(0);
    GameObject* next = MakeLevel("NextLevel");
    StubEvent* theirs = AddEvent(0, 0.0f, ChildNamed(next, "Events"));
    GameObject* hidden = GameObject::Create("Hidden", eventsRoot->transform());
    hidden->SetActive(false);
    StubEvent* inactive = AddEvent(0, 0.0f, hidden);
    StartRun(Graph({0}, {}));
    EXPECT_EQ(runTime->EventObjects(), (std::vector<GameObject*>{mine->gameObject()}));
    EXPECT_EQ(mine->starts.size(), 1u);
    EXPECT_TRUE(theirs->starts.empty());
    EXPECT_TRUE(inactive->starts.empty());
}

// A level without a graph gets one from the order numbers of its events. All orders go up by one,
// so the ungrouped event at -1 becomes the start group 0 and the others follow it.
TEST_F(NodeEventManagerTest, MissingGraphIsGeneratedAsAChainOfTheOldOrder) {
    StubEvent* ungrouped = AddEvent(-1);
    StubEvent* step0 = AddEvent(0);
    StubEvent* step1 = AddEvent(1);
    runTime->GenerateNodeSystemIfAbsent(level);
    ASSERT_NE(runTime->GetNodeSystem(), nullptr);
    EXPECT_EQ(runTime->GetNodeSystem()->groups.size(), 3u);
    EXPECT_EQ((std::vector<int>{ungrouped->order, step0->order, step1->order}), (std::vector<int>{0, 1, 2}));
    // Generating again would raise the orders a second time and turn step1's 2 into 3.
    runTime->GenerateNodeSystemIfAbsent(level);  // a graph is kept
    EXPECT_EQ(step1->order, 2);

    runTime->PrepareEventQueue(level);
    runTime->StartEventQueue();
    EXPECT_EQ(ungrouped->starts.size(), 1u);
    EXPECT_TRUE(step0->starts.empty());
    ungrouped->Finish();
    step0->Finish();
    step1->Finish();
    EXPECT_EQ(judged, 1);
}

// A label is the letter of the event's group, with a number added only when the group holds
// several events. Events of the start group have no label.
TEST_F(NodeEventManagerTest, EventLabelsFollowTheGroupLetters) {
    GameObject* onlyA = AddEvent(1)->gameObject();
    GameObject* firstB = AddEvent(2)->gameObject();
    GameObject* secondB = AddEvent(2)->gameObject();
    GameObject* start = AddEvent(0)->gameObject();
    runTime->SetNodeSystem(Graph({0, 1, 2}, {{0, 1}, {1, 2}}));
    runTime->FindEvents(level);
    EXPECT_EQ(runTime->GetEventFlagString(onlyA), "A");
    EXPECT_EQ(runTime->GetEventFlagString(firstB), "B1");
    EXPECT_EQ(runTime->GetEventFlagString(secondB), "B2");
    EXPECT_EQ(runTime->GetEventFlagString(start), "");
    // The sequential labelling: orders 0, 1, 2 all hold events.
    EXPECT_EQ(runTime->LetterForGroupID(2), "C");
    // The sequential labelling counts from order 0, so 2 is "C" here although the graph calls that
    // group "B". No event holds order 3.
    EXPECT_EQ(runTime->LetterForGroupID(3), "!");
}

// A component that is also a phase event, so a plain game object can stand for a hydraulic phase
// with a known group.
class GroupedPhase : public Component, public HydraulicPhaseEvent {
public:
    int32_t group = 2;
    int32_t PhaseEventGroup() const override { return group; }
};

// A phase activates every segment unless it is excluded, and only exclusions are saved. Toggling
// returns the new state: false when the segment has just been excluded, true when it is active
// again.
TEST_F(NodeEventManagerTest, HydraulicExclusionsToggleSaveAndLoad) {
    GameObject* phase = GameObject::Create("Phase");
    phase->AddComponent<GroupedPhase>();
    EXPECT_TRUE(runTime->DoesEventObjectActivateSegmentId(phase, 7));
    EXPECT_FALSE(runTime->ToggleSegmentIdForHydraulicEvent(7, phase));
    EXPECT_FALSE(runTime->DoesEventObjectActivateSegmentId(phase, 7));
    EXPECT_TRUE(runTime->DoesHydraulicControllerNeedSaving());
    std::string saved = runTime->GetHydraulicControllerSaveString();
    EXPECT_TRUE(runTime->ToggleSegmentIdForHydraulicEvent(7, phase));
    EXPECT_TRUE(runTime->GetHydraulicControllerSaveString().empty());

    // The exclusion was toggled away above, so it can only come back from the saved text.
    runTime->LoadHydraulicControllerJSON(saved);
    EXPECT_FALSE(runTime->DoesEventObjectActivateSegmentId(phase, 7));
    runTime->LoadHydraulicControllerJSON("");
    EXPECT_FALSE(runTime->DoesHydraulicControllerNeedSaving());
    EXPECT_EQ(runTime->GetHydraulicControllerSaveString(), "");
}

}  // namespace
}  // namespace vz::game::testing
