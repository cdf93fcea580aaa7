/*
 * Follows one hydraulic phase event through its delay, its activation and its two ways of ending:
 * a completion report that carries its own object, or a timer half a second after its start.
 * Activation is counted through a broadcast, and the group's end is read from the fixture's log.
 * Further checks cover listeners and timers left behind by a reset, and the segment exclusions
 * that are looked up by the event's group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRunFixture.h"
#include "levels/EventActivatePistons.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Strings = std::vector<std::string>;

// A hydraulic phase in group 1 of a level without hydraulic pieces.
class HydraulicPhaseTest : public EventRunTest {
protected:
    // The base set-up comes first because it makes the level and the Events container that
    // AddEvent puts the phase under. The phase gets a delay of one second.
    void SetUp() override {
        EventRunTest::SetUp();
        world = WorldBehaviourScript::Instance();
        phase = AddEvent<EventActivatePistons>(1, 1.0f);
        Messenger::AddListener(StaticStrings::DrawbridgeActivate, [this] { ++activations; });
    }
    // Clearing the log after the start drops the entries written while the queue started, so a
    // test sees what happens from then on.
    void Run() {
        StartRun(Graph({0, 1}, {{0, 1}}));
        log.clear();
    }
    int Ends() const { return static_cast<int>(std::count(log.begin(), log.end(), "end 1")); }

    WorldBehaviourScript* world = nullptr;
    EventActivatePistons* phase = nullptr;
    int activations = 0;
};

TEST_F(HydraulicPhaseTest, PhaseThatMovesNothingEndsHalfASecondAfterItsStart) {
    Run();
    // 1.44 seconds is 72 frames, just short of the end at 1.5. The 5 frames below bring it to
    // 1.54.
    Advance(1.0 + 0.5 - 0.06);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(phase->IsActivated());
    EXPECT_FALSE(phase->HasCompleted());
    Advance(0.1);
    EXPECT_TRUE(phase->HasCompleted());
    EXPECT_EQ(Ends(), 1);
    EXPECT_EQ(judged, 1);
}

TEST_F(HydraulicPhaseTest, OnlyTheReportForItsOwnObjectEndsItEarly) {
    GameObject* other = GameObject::Create("OtherPhase");
    Run();
    // Past the delay of 1.0 but before the timer at 1.5, so the phase is listening and has not
    // ended by itself.
    Advance(1.1);
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, other);
    EXPECT_FALSE(phase->HasCompleted());
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase2, phase->gameObject());
    EXPECT_TRUE(phase->HasCompleted());
    EXPECT_FALSE(phase->IsActivated());
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedPhase1), 0u);
    Advance(1.0);  // the finishing timer is gone
    EXPECT_EQ(Ends(), 1);
}

TEST_F(HydraulicPhaseTest, StoppedMidPhaseAndRunAgainListensOnceAndCompletesOnce) {
    Run();
    Advance(1.1);
    runTime->Reset();
    EXPECT_FALSE(phase->IsActivated());
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedPhase1), 0u);
    // Reaches 2.1 seconds after the first start, well past the 1.5 at which the old timer would
    // have ended the phase.
    Advance(1.0);
    EXPECT_EQ(Ends(), 0);  // the old timer died with the reset

    // The graph and the queue are still in place after a reset, so the last two steps of StartRun
    // are enough for another run.
    runTime->PrepareForSimulation();
    runTime->StartEventQueue();
    Advance(1.1);
    // A second start of the same phase in one run does not listen twice either.
    phase->StartActualEvent();
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedPhase1), 1u);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::DrawbridgeCompletedPhase2), 1u);
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, phase->gameObject());
    // The first report has already completed the phase, so the repeat must not end the group a
    // second time.
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, phase->gameObject());
    EXPECT_EQ(Ends(), 1);
}

TEST_F(HydraulicPhaseTest, PhaseNamesItsGroupAndTheLevelOffersTheHydraulicsTool) {
    // Finding the events is enough for these queries; no run is started in this test.
    runTime->FindEvents(level);
    EXPECT_TRUE(runTime->AnyHydraulicEvents());
    EXPECT_EQ(runTime->GetAllHydraulicEventsInQueue(), (std::vector<GameObject*>{phase->gameObject()}));
    EXPECT_EQ(phase->GetDisplayString(), "Hydraulic Phase");
    phase->order = 4;
    EXPECT_EQ(phase->PhaseEventGroup(), 4);
    // Exclusions follow the group the event is in at the time of asking.
    runTime->AddExcludedSegmentIdToHydraulicEvent(9, phase->gameObject());
    EXPECT_FALSE(world->drawBridgePhases.eventDrivesSegment(phase->gameObject(), 9));
    phase->order = 5;
    EXPECT_TRUE(world->drawBridgePhases.eventDrivesSegment(phase->gameObject(), 9));
}

}  // namespace
}  // namespace vz::game::testing
