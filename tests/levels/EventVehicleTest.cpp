/*
 * Exercises vehicle events with real vehicles: how one is built and frozen at its event, released
 * at the start of a run, restarted by a retrigger and turned round in mid-run. Vehicles are
 * replaced, not reused, on a reversal or a return to building mode, so the tests hold them through
 * handles and fetch the drive again afterwards. Speeds are compared with the drive's base speed,
 * which shows which factors were applied and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventRunFixture.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "levels/EventRetrigger.h"
#include "levels/EventVehicleScript.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Direction = VehicleBaseBehaviourScript::VehicleTravelDirection;

class VehicleEventTest : public VehicleEventRunTest {
protected:
    // Placed off the origin at the editing depth, as the level loader leaves it.
    EventVehicleScript* AddVehicle(int order, int target = 0, float delay = 0.0f, const char* prefab = "vehicleCar") {
        // Hides the base helper of the same name to add a default target. The base class must be
        // named in the call, or the function would call itself.
        auto* e = VehicleEventRunTest::AddVehicle(order, target, delay, prefab);
        e->transform()->SetLocalPosition({2.0f, 1.0f, -10.0f});
        return e;
    }

    // Inactive bodies are searched as well. A hierarchy without bodies gives false for either
    // value, so a check cannot pass on a vehicle that has nothing to freeze.
    static bool AllKinematic(GameObject* root, bool value) {
        auto bodies = root->GetComponentsInChildren<Rigidbody2D>(true);
        for (Rigidbody2D* b : bodies)
            if (b->isKinematic() != value) return false;
        return !bodies.empty();
    }
};

TEST_F(VehicleEventTest, PreparedVehicleStandsFrozenAtTheEventAndResetMakesAFreshOne) {
    EventVehicleScript* car = AddVehicle(1);
    EventVehicleScript* left = AddVehicle(1);
    left->invertDirection = true;
    runTime->SetNodeSystem(Graph({0, 1}, {{0, 1}}));
    // Preparation alone, without starting the queue, is what leaves the vehicles built but frozen.
    runTime->PrepareEventQueue(level);
    Frames(1);
    // A handle reads null once its object is destroyed, which is how the replacement is noticed
    // below. A plain pointer would be left dangling.
    Handle<GameObject> first = car->GetVehicleObject();
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first->transform()->parent(), car->transform());
    EXPECT_EQ(first->transform()->localPosition(), (Vector3{0.0f, 0.0f, 0.0f}));
    // The event was placed at depth -10; preparing it moves it to depth 0 and keeps x and y.
    EXPECT_EQ(car->transform()->localPosition(), (Vector3{2.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(AllKinematic(first.get(), true));
    EXPECT_EQ(car->GetDrive()->GetTravelDirection(), Direction::Right);
    EXPECT_EQ(left->GetDrive()->GetTravelDirection(), Direction::Left);
    EXPECT_EQ(car->GetDisplayString(), car->GetDrive()->displayName);
    EXPECT_FALSE(car->GetDisplayString().empty());

    // Building mode: every vehicle is made afresh and sits at the editing depth.
    Messenger::Broadcast(StaticStrings::PrepareForConstruction);
    ASSERT_NE(car->GetVehicleObject(), nullptr);
    EXPECT_EQ(first.get(), nullptr);  // the old one is gone
    EXPECT_EQ(car->transform()->localPosition().z, -10.0f);
    // The direction has to be applied again to the new vehicle, which knows nothing of the one it
    // replaces.
    EXPECT_EQ(left->GetDrive()->GetTravelDirection(), Direction::Left);
}

TEST_F(VehicleEventTest, RunStartUnfreezesEveryVehicleAndTheGroupStartsItsVehicleAfterItsDelay) {
    EventVehicleScript* car = AddVehicle(1, 0, 1.0f);
    // Set before the run, because the factor is applied when the event actually starts.
    car->speedMultiplier = 2.0f;
    EventVehicleScript* idle = AddVehicle(7);  // a group nothing leads into
    StartRun(Graph({0, 1, 7}, {{0, 1}}));
    // Both vehicles are unfrozen as the run begins, although one still has a second of delay ahead
    // and the other's group never starts. Being unfrozen and being driven are separate states:
    // both drives are idle here.
    EXPECT_TRUE(AllKinematic(car->GetVehicleObject(), false));
    EXPECT_TRUE(AllKinematic(idle->GetVehicleObject(), false));
    VehicleBaseBehaviourScript* drive = car->GetDrive();
    float base = drive->_baseMaxMotoSpeed;
    EXPECT_TRUE(drive->IsIdle());
    Advance(1.1);
    EXPECT_FALSE(drive->IsIdle());
    EXPECT_FLOAT_EQ(drive->GetCurrentMaxMotorSpeed(), base * 2.0f);
    EXPECT_EQ(drive->_eventObject.get(), car->gameObject());
    EXPECT_TRUE(idle->GetDrive()->IsIdle());

    runTime->Reset();
    // The drive is fetched again, not read through `drive`, so the checks hold for whichever
    // vehicle the event has after the reset.
    ASSERT_NE(car->GetDrive(), nullptr);
    EXPECT_TRUE(car->GetDrive()->IsIdle());
    EXPECT_TRUE(AllKinematic(car->GetVehicleObject(), true));
}

TEST_F(VehicleEventTest, EventWithoutAVehicleOrDriveSaysSoAndNeverCompletes) {
    EventVehicleScript* none = AddVehicle(0, 0, 0.0f, "");
    // Must be in place before StartRun, since group 0 starts its event inside that call.
    LogCapture capture;
    StartRun(Graph({0}, {}));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Can't start vehicle event without a vehicle"));
    EXPECT_FALSE(none->HasCompleted());
    EXPECT_EQ(none->GetDisplayString(), "VEHICLE");
    EXPECT_EQ(judged, 0);
}

TEST_F(VehicleEventTest, RetriggerRestartsItsVehiclesAfterAMomentAndLinksThem) {
    EventVehicleScript* car = AddVehicle(1, 3);
    EventVehicleScript* other = AddVehicle(1, 4);
    auto* again = AddEvent<EventRetrigger>(2);
    again->targetId = 3;
    again->changeSpeed = true;
    again->speedAmount = 2.0f;
    car->speedMultiplier = 3.0f;
    auto* plain = AddEvent<EventRetrigger>(2);  // restarts without a new factor
    plain->targetId = 4;
    other->speedMultiplier = 2.0f;
    // Group 0 has no events and leads to both others, so the vehicles and the retriggers start in
    // the same moment.
    StartRun(Graph({0, 1, 2}, {{0, 1}, {0, 2}}));
    float base = car->GetDrive()->_baseMaxMotoSpeed;
    EXPECT_FLOAT_EQ(car->GetDrive()->GetCurrentMaxMotorSpeed(), base * 3.0f);
    EXPECT_EQ(car->GetRetriggerEvent(), nullptr);
    // Three frames on, the restart is still pending. The next five reach 0.16 seconds, by which
    // time both vehicles are linked.
    Advance(0.06);
    EXPECT_EQ(car->GetRetriggerEvent(), nullptr);  // never inside the group's start
    Advance(0.1);
    EXPECT_EQ(car->GetRetriggerEvent(), again);
    EXPECT_EQ(other->GetRetriggerEvent(), plain);
    // The new factor replaces every boost before it; without one, the old factor applies once more.
    EXPECT_FLOAT_EQ(car->GetDrive()->GetCurrentMaxMotorSpeed(), base * 2.0f);
    // The factor 2 was applied at the first start and once more at the restart, giving 4. The
    // other car ends at 2, not 6, because the new factor replaces its earlier 3.
    EXPECT_FLOAT_EQ(other->GetDrive()->GetCurrentMaxMotorSpeed(), other->GetDrive()->_baseMaxMotoSpeed * 4.0f);
    // Restarting the vehicle does not complete the retrigger; that waits for the restarted vehicle
    // to finish.
    EXPECT_FALSE(again->HasCompleted());
}

TEST_F(VehicleEventTest, ReversalsAlternateAndTwoLeaveTheEventsOwnDirection) {
    struct Row {
        bool invert;
        Direction own, reversed;
    };
    const Row rows[] = {{false, Direction::Right, Direction::Left}, {true, Direction::Left, Direction::Right}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.invert);
        EventVehicleScript* car = AddVehicle(1, 5);
        car->invertDirection = row.invert;
        StartRun(Graph({0, 1}, {{0, 1}}));
        // Lets the car run for a while, so the place compared below is one it has reached during
        // the run.
        Advance(0.5);
        Handle<GameObject> before = car->GetVehicleObject();
        float top = car->GetDrive()->GetCurrentMaxMotorSpeed();
        // The position is copied before the reversal, because the chassis it is read from is
        // destroyed by it.
        Vector3 where = car->GetDrive()->_vehicleChassis->transform()->position();
        car->ToggleDirectionDuringSimulation();
        ASSERT_NE(car->GetDrive(), nullptr);
        // The old vehicle is already gone when the call returns; no frame passes in between.
        EXPECT_EQ(before.get(), nullptr);
        // During a run the replacement is placed beside its event, not under it. After a reset it
        // must be a child of the event again.
        EXPECT_EQ(car->GetVehicleObject()->transform()->parent(), car->transform()->parent());
        EXPECT_EQ(car->GetDrive()->GetTravelDirection(), row.reversed);
        // The new vehicle takes over the speed limit. Starting from the base speed, or applying
        // the event's factor again, could change how fast it goes.
        EXPECT_FLOAT_EQ(car->GetDrive()->GetCurrentMaxMotorSpeed(), top);
        EXPECT_NEAR(car->GetDrive()->_vehicleChassis->transform()->position().x, where.x, 0.01f);
        EXPECT_FALSE(car->GetDrive()->IsIdle());
        EXPECT_TRUE(AllKinematic(car->GetVehicleObject(), false));
        // The direction is flipped from the current one, so the second call returns to the event's
        // own.
        car->ToggleDirectionDuringSimulation();
        EXPECT_EQ(car->GetDrive()->GetTravelDirection(), row.own);

        // A stop brings the vehicle back under its event, at the start.
        runTime->Reset();
        EXPECT_EQ(car->GetVehicleObject()->transform()->parent(), car->transform());
        EXPECT_EQ(car->GetDrive()->GetTravelDirection(), row.own);
        // The next row adds another car to the same group. Removing this one and letting a frame
        // pass keeps it out of the queue that the next StartRun prepares.
        Destroy(car->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace vz::game::testing
