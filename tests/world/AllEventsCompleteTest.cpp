/*
 * Checks how a simulation run is declared won and what is announced then. The tests drive the
 * world script directly and step the main loop by hand, while two listeners note the game time of
 * each win and each recording stop. The counts show which messages were sent, the times how far
 * apart they came.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

using State = WorldBehaviourScript::SimulationState;

class AllEventsComplete : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        world = GameObject::Create("World")->AddComponent<WorldBehaviourScript>();
        Messenger::AddListener(StaticStrings::LevelWon, [this] { won.push_back(Time::timeAsDouble()); });
        Messenger::AddListener(StaticStrings::StopRecording, [this] { stopped.push_back(Time::timeAsDouble()); });
    }
    // Rounds to the nearest number of 0.02 s frames. A plain cast could lose one where the
    // division lands just under a whole number, as it may for 1.1 / 0.02 = 55.
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) MainLoop::Instance().Frame(0.02);
    }

    WorldBehaviourScript* world = nullptr;
    std::vector<double> won;
    std::vector<double> stopped;
};

TEST_F(AllEventsComplete, FirstReportOfARunWinsItAndStopsTheRecordingASecondLater) {
    world->StartSimulation();
    Run(0.5);
    world->AllEventsComplete();
    world->AllEventsComplete();
    EXPECT_EQ(world->simulationState, State::Win);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_TRUE(stopped.empty());
    Run(1.1);
    ASSERT_EQ(stopped.size(), 1u);
    // The times are those of whole frames, so the tolerance covers one frame of 0.02 s and a
    // little more.
    EXPECT_NEAR(stopped[0] - won[0], 1.0, 0.03);
    world->AllEventsComplete();
    EXPECT_EQ(won.size(), 1u);

    // The next run, once the camera is back, is judged afresh.
    world->StopSimulation();
    Run(1.0);
    world->StartSimulation();
    world->AllEventsComplete();
    EXPECT_EQ(won.size(), 2u);
}

TEST_F(AllEventsComplete, FailedOrStoppedRunIsNotWon) {
    world->AllEventsComplete();  // no run: the state settles, nothing is announced
    EXPECT_EQ(world->simulationState, State::Win);
    EXPECT_TRUE(won.empty());

    world->StartSimulation();
    Messenger::Broadcast(StaticStrings::LevelFailed);
    world->AllEventsComplete();
    EXPECT_EQ(world->simulationState, State::Fail);
    EXPECT_TRUE(won.empty());

    // A stop within the second after a win brings no late "StopRecording" of the old run.
    world->StopSimulation();
    Run(1.0);
    world->StartSimulation();
    world->AllEventsComplete();
    stopped.clear();
    world->StopSimulation();
    // Runs past the one second delay, so a message left over from the win would have arrived and
    // made the count 2.
    Run(1.5);
    EXPECT_EQ(stopped.size(), 1u);  // the stop's own
}

}  // namespace
}  // namespace vz::game::testing
