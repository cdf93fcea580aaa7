/*
 * Runs small event graphs with vehicle events and reports flag hits by direct calls, so the effect
 * of a hit does not depend on a simulated car arriving there. The tests place vehicles and flags,
 * then call StartRun, which prepares the queue over what has been placed, and report hits after
 * that. A hit can count as cleared, brake the car, change its speed or start a trigger group. The
 * results are read back from the car, the flags and the fixture's `judged` counter and `log`.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EventRunFixture.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventRetrigger.h"
#include "levels/FlagTemplates.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game::testing {
namespace {

using FlagType = ColoredFlagTarget::FlagType;

// Vehicle events whose flags are hit by hand, as their vehicles' triggers would report them.
class CheckpointRunTest : public VehicleEventRunTest {
protected:
    // Types other than Normal are built from the checkpoint template, so a Stop flag differs from
    // a checkpoint here by the flagType written afterwards. The flag lands under the Layout
    // container. A triggerGroup of -1 names no group, and passing such a checkpoint starts
    // nothing.
    ColoredFlagTarget* AddFlag(int target, FlagType type = FlagType::Normal, int triggerGroup = -1) {
        GameObject* go = type == FlagType::Normal ? FlagTemplates::BuildTargetFlag(layoutRoot->transform())
                                                  : FlagTemplates::BuildCheckpoint(layoutRoot->transform());
        auto* flag = go->GetComponent<ColoredFlagTarget>();
        flag->targetId = target;
        flag->flagType = type;
        flag->triggerGroupID = triggerGroup;
        return flag;
    }

    // The flag's own settings are read at the moment of the call and handed over as arguments, so
    // a test has to set checkpointStop or the speed fields before it passes the flag.
    static void Pass(EventVehicleScript* e, ColoredFlagTarget* checkpoint) {
        e->HitCheckpoint(checkpoint, checkpoint->checkpointStop, checkpoint->checkpointChangeSpeed,
                         checkpoint->checkpointChangeSpeedAmount);
    }
};

TEST_F(CheckpointRunTest, CheckpointStartsItsTriggerGroupWhichRunsUntilItsEventsComplete) {
    EventVehicleScript* car = AddVehicle(1, 0);
    ColoredFlagTarget* trigger = AddFlag(0, FlagType::Checkpoint, 5);
    ColoredFlagTarget* silent = AddFlag(0, FlagType::Checkpoint, -1);
    ColoredFlagTarget* goal = AddFlag(0);
    StubEvent* triggered = AddEvent(6);
    // No edge leads from 0 or 1 into group 5, so the trigger flag is what starts it. Group 5 has
    // no events of its own: it completes at once and hands on to group 6, where the stub event
    // waits.
    StartRun(Graph({0, 1, 5, 6}, {{0, 1}, {5, 6}}, {5}));
    EXPECT_EQ(car->GetCheckpointsCount(), 2);

    Pass(car, silent);
    EXPECT_TRUE(triggered->starts.empty());
    Pass(car, trigger);
    EXPECT_EQ(triggered->starts.size(), 1u);
    // Group 1 stays active because the goal is still up, while group 5 has already come and gone.
    EXPECT_EQ(runTime->GetActiveGroupIDs(), (std::vector<int>{1, 6}));
    EXPECT_TRUE(runTime->HasGroupCompleted(5));

    car->HitFlag(goal);
    EXPECT_TRUE(goal->hit);
    EXPECT_EQ(judged, 0);  // group 6 still runs
    triggered->Finish();
    EXPECT_EQ(judged, 1);
}

TEST_F(CheckpointRunTest, OrderedCheckpointsCountOnlyInTheirPlaceAndTheGoalWaitsForThem) {
    EventVehicleScript* car = AddVehicle(1, 2);
    car->orderCheckpoints = true;
    ColoredFlagTarget* other = AddFlag(3, FlagType::Checkpoint);  // another target's: not counted
    ColoredFlagTarget* first = AddFlag(2, FlagType::Checkpoint);
    ColoredFlagTarget* second = AddFlag(2, FlagType::Checkpoint);
    ColoredFlagTarget* goal = AddFlag(2);
    AddVehicle(7, 3);  // the other target's vehicle, in a group nothing starts
    // Group 7 has no edge into it and so never starts, yet its vehicle gives the flag with target
    // 3 an owner.
    StartRun(Graph({0, 1, 7}, {{0, 1}}));
    EXPECT_EQ(runTime->IndexForCheckpointFlag(first), 0);
    EXPECT_EQ(runTime->IndexForCheckpointFlag(second), 1);
    EXPECT_EQ(runTime->IndexForCheckpointFlag(goal), -1);

    // Nothing is cleared yet, so the place that counts is index 0, and `second` has index 1. The
    // hit is ignored and the flag stays visible, which lets the same flag count later when its
    // turn comes.
    Pass(car, second);
    EXPECT_FALSE(second->hit);
    EXPECT_TRUE(second->IsVisible());
    // With 0 of 2 checkpoints cleared the goal refuses the hit; the same call succeeds below once
    // both are cleared.
    car->HitFlag(goal);
    EXPECT_FALSE(goal->hit);
    Pass(car, first);
    Pass(car, second);
    EXPECT_EQ(car->GetCheckpointsCleared(), 2);
    EXPECT_FALSE(second->IsVisible());
    car->HitFlag(goal);
    EXPECT_TRUE(goal->hit);
    EXPECT_TRUE(car->HasCompleted());
    EXPECT_TRUE(car->GetDrive()->IsBraking());
    EXPECT_EQ(judged, 0);  // the other target's checkpoint is unhit
    (void)other;
}

TEST_F(CheckpointRunTest, StoppingCheckpointCompletesAndSpeedCheckpointBoosts) {
    EventVehicleScript* car = AddVehicle(1, 0);
    ColoredFlagTarget* faster = AddFlag(0, FlagType::Checkpoint);
    faster->checkpointChangeSpeed = true;
    faster->checkpointChangeSpeedAmount = 1.5f;
    ColoredFlagTarget* stop = AddFlag(0, FlagType::Checkpoint);
    stop->checkpointStop = true;
    ColoredFlagTarget* goal = AddFlag(0);
    StartRun(Graph({0, 1}, {{0, 1}}));
    // Read after StartRun because the car of group 1 has no delay and is already started by then.
    // The speed checkpoint multiplies this limit, so 1.5 gives top * 1.5.
    float top = car->GetDrive()->GetCurrentMaxMotorSpeed();
    Pass(car, faster);
    EXPECT_FLOAT_EQ(car->GetDrive()->GetCurrentMaxMotorSpeed(), top * 1.5f);
    EXPECT_FALSE(car->HasCompleted());
    Pass(car, stop);
    EXPECT_TRUE(car->HasCompleted());
    EXPECT_TRUE(car->GetDrive()->IsBraking());
    // The car is the sole event of group 1, so its completion at the stopping checkpoint also ends
    // the group.
    EXPECT_EQ(log.back(), "end 1");
    EXPECT_EQ(judged, 0);  // the goal flag is still up
    car->HitFlag(goal);    // taken, but the event has reported already
    EXPECT_TRUE(goal->hit);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end 1"), 1);
}

TEST_F(CheckpointRunTest, StopFlagsNeitherCountNorBlockAndResetPutsEveryFlagBack) {
    EventVehicleScript* car = AddVehicle(1, 0);
    // The stop flag is never hit in this test, and the run is still judged once the goal is taken.
    AddFlag(0, FlagType::Stop);
    ColoredFlagTarget* goal = AddFlag(0);
    StartRun(Graph({0, 1}, {{0, 1}}));
    EXPECT_EQ(car->GetCheckpointsCount(), 0);
    car->HitFlag(goal);
    EXPECT_EQ(judged, 1);

    runTime->Reset();
    EXPECT_FALSE(goal->hit);
    EXPECT_TRUE(runTime->AnyIncompleteFlags());
    EXPECT_EQ(runTime->GetFlagWithTargetId(0), runTime->GetFlags().front());
    EXPECT_EQ(runTime->GetCheckpoints().size(), 0u);
}

TEST_F(CheckpointRunTest, RestartedVehicleCompletesTheRetriggerEventAndItsGroupEndsAgain) {
    EventVehicleScript* car = AddVehicle(1, 4);
    auto* again = AddEvent<EventRetrigger>(2);
    again->targetId = 4;
    ColoredFlagTarget* stop = AddFlag(4, FlagType::Checkpoint, 2);  // its trigger starts the retrigger
    stop->checkpointStop = true;
    ColoredFlagTarget* goal = AddFlag(4);
    // Group 2 is listed without an edge, so it starts through the trigger of the stopping
    // checkpoint and not when group 1 ends.
    StartRun(Graph({0, 1, 2}, {{0, 1}}));
    Pass(car, stop);
    EXPECT_TRUE(car->HasCompleted());
    // The retrigger restarts its vehicles a moment after its own start, so the link and the
    // running drive can be checked only after some frames.
    Advance(0.2);
    EXPECT_EQ(car->GetRetriggerEvent(), again);
    EXPECT_FALSE(car->GetDrive()->IsIdle());
    EXPECT_FALSE(again->HasCompleted());
    // The car's own event has already reported, so this hit completes the linked retrigger
    // instead. The link is then cleared and group 2 ends, which is what lets the run be judged.
    car->HitFlag(goal);
    EXPECT_TRUE(again->HasCompleted());
    EXPECT_EQ(car->GetRetriggerEvent(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "end 2"), 1);
    EXPECT_EQ(judged, 1);
}

}  // namespace
}  // namespace vz::game::testing
