/*
 * Drives vehicles step by step and checks their motor speed, wheel contacts, mirroring, mass and
 * engine sound, and also a particle effect that follows a target. Each simulated step moves the
 * motor speed up or down by the acceleration step, and the wheel joints pass it on to the physics.
 * Two contact flags, one per reporting wheel, decide whether the motors drive or the wheels
 * freewheel. Most driving tests spawn a vehicle, let a few steps pass, start it with Go and then
 * measure the chassis. The sound tests read the same speed back as pitch, and the idle state as a
 * fade.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "VehicleFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "levels/DecelareWithNoContact.h"
#include "levels/EngineSound.h"
#include "levels/ParticleVehicleFollower.h"

namespace vz::game::testing {
namespace {

using State = VehicleBaseBehaviourScript::VehicleState;
using Direction = VehicleBaseBehaviourScript::VehicleTravelDirection;

// The names are passed to Spawn, and the tests of every type loop over this list. A type that is
// not entered here is left out of all of them.
const char* const kAllVehicles[] = {
    "vehicleCar",        "vehicleStationWagon", "vehicleVan",        "vehicleSchoolbus",      "vehicleMonsterTruck",
    "vehicleDumpTruck",  "vehicleIceCreamTruck", "vehicleLondonBus", "vehicleMiniCooper",     "vehicleOldCar",
    "vehicleLorry",      "vehicleVespa",         "vehicleWreckingBall", "vehiclePolice",      "vehicleTaxi",
    "vehicleApe",        "vehicleFerrari",       "vehicleBeetle",    "vehicleChopper",        "vehiclePennyFarthing",
    "vehicleSUV"};

// A drive without a chassis: the speed rules alone, stepped by the engine.
class SpeedRules : public VehicleTest {
protected:
    // The component keeps its default values here: a top speed of 200 and an acceleration of 10
    // per step.
    VehicleBaseBehaviourScript* Bare() { return GameObject::Create("bare")->AddComponent<VehicleBaseBehaviourScript>(); }
    // Each sample is taken after its step, so element 0 holds the speed after the first step and
    // not the speed at the time of the call.
    static std::vector<float> SpeedsOver(VehicleBaseBehaviourScript* v, int steps) {
        std::vector<float> out;
        for (int i = 0; i < steps; ++i) {
            Steps(1);
            out.push_back(v->_currentMotorSpeed);
        }
        return out;
    }
};

TEST_F(SpeedRules, AccelerationRisesByItsStepToTheTopSpeedAndBrakingRemovesTwice) {
    VehicleBaseBehaviourScript* v = Bare();
    v->StartSimulation();
    // 200 / 10 makes 20 steps to the top speed. The two extra steps show that the speed is held
    // there.
    std::vector<float> rise = SpeedsOver(v, 22);
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(rise[i], 10.0f * (i + 1)) << i;
    EXPECT_FLOAT_EQ(rise[20], 200.0f);
    EXPECT_FLOAT_EQ(rise[21], 200.0f);

    v->Brake();
    EXPECT_TRUE(v->IsBraking());
    // Braking takes off 2 x 10 per step, so the first sample is 200 - 20 = 180 and the eighth is
    // 40.
    std::vector<float> fall = SpeedsOver(v, 9);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(fall[i], 180.0f - 20.0f * i) << i;
    // At the ninth step 20 - 20 is within one brake step of zero: a halt.
    EXPECT_FLOAT_EQ(fall[8], 0.0f);
    EXPECT_TRUE(v->IsIdle());
    Steps(3);
    EXPECT_FLOAT_EQ(v->_currentMotorSpeed, 0.0f);

    // Stopping keeps the speed; starting again goes on from it.
    v->StartSimulation();
    // Five steps of 10 from the halt give 50, so starting again also ends the braking.
    Steps(5);
    v->StopSimulation();
    Steps(5);
    EXPECT_FLOAT_EQ(v->_currentMotorSpeed, 50.0f);
    EXPECT_TRUE(v->IsIdle());
}

TEST_F(SpeedRules, TurboCompoundsUntilReset) {
    VehicleBaseBehaviourScript* v = Bare();
    // Each boost multiplies what is already in force, for top speed and acceleration alike: 200 x
    // 1.5 = 300, then 300 x 2 = 600. The reset goes back to the base values and not to the
    // previous boost.
    v->ApplyTurboBoost(1.5f);
    EXPECT_FLOAT_EQ(v->GetCurrentMaxMotorSpeed(), 300.0f);
    EXPECT_FLOAT_EQ(v->GetCurrentMotorAcceleration(), 15.0f);
    v->ApplyTurboBoost(2.0f);
    EXPECT_FLOAT_EQ(v->GetCurrentMaxMotorSpeed(), 600.0f);
    v->ResetSpeedMultipliers();
    EXPECT_FLOAT_EQ(v->GetCurrentMaxMotorSpeed(), 200.0f);
    EXPECT_FLOAT_EQ(v->GetCurrentMotorAcceleration(), 10.0f);
    // The first argument is the top speed, the second the acceleration per step. Two steps of 25
    // reach 50, and the speed delta is then the full ratio, 50 / 50 = 1.
    v->SetSpeedValues(50.0f, 25.0f);
    v->StartSimulation();
    EXPECT_EQ(SpeedsOver(v, 3), (std::vector<float>{25.0f, 50.0f, 50.0f}));
    EXPECT_FLOAT_EQ(v->GetSpeedDelta(), 1.0f);
}

TEST_F(SpeedRules, FreewheelingLosesSpeedPastZeroUntilTheClampSetsTheTopSpeed) {
    VehicleBaseBehaviourScript* v = Bare();
    v->SetSpeedValues(30.0f, 10.0f);
    v->StartSimulation();
    // Two steps of 10 bring the speed to 20, the value from which the freewheeling starts.
    Steps(2);
    // One lost contact is enough; the other flag stays true.
    v->wheelContactingB = false;
    // 20, 10, 0, -10, -20, -30, then -40 is past the top speed and becomes +30.
    EXPECT_EQ(SpeedsOver(v, 7), (std::vector<float>{10.0f, 0.0f, -10.0f, -20.0f, -30.0f, 30.0f, 20.0f}));
    // The contact flag is still false. The override alone makes the speed rise again, from 20 to
    // 30, where the top speed holds it.
    v->overrideWheelContacts = true;
    EXPECT_EQ(SpeedsOver(v, 2), (std::vector<float>{30.0f, 30.0f}));
}

TEST_F(VehicleTest, EveryTypeIsATaggedVehicleWithAChassisTwoContactWheelsAndMotors) {
    for (const char* name : kAllVehicles) {
        SCOPED_TRACE(name);
        VehicleBaseBehaviourScript* v = Spawn(name);
        // The fatal checks end the whole test, so the types after a failing one are not tried; the
        // trace names the type concerned.
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->gameObject()->CompareTag("Vehicle"));
        ASSERT_TRUE(v->_vehicleChassis);
        ASSERT_TRUE(v->chassisRigidBody);
        EXPECT_FALSE(v->displayName.empty());
        ASSERT_GE(v->_wheelJoints.size(), 2u);
        EXPECT_EQ(v->_wheelJoints.size(), v->wheelJoints.size());
        for (const auto& j : v->_wheelJoints) {
            EXPECT_TRUE(j->useMotor());
            // The motors are switched on from the start but stand at zero, so they hold the wheels
            // until the drive hands them a speed.
            EXPECT_EQ(j->motor().motorSpeed, 0.0f);
        }
        // Exactly two wheels report contact, with ids 0 and 1 in child order, even where a vehicle
        // has more than two wheel joints.
        std::vector<int> ids;
        for (auto* c : v->gameObject()->GetComponentsInChildren<DecelareWithNoContact>()) ids.push_back(c->wheelId);
        EXPECT_EQ(ids, (std::vector<int>{0, 1}));
        // A freshly spawned vehicle is kinematic throughout, so gravity and contacts do not move
        // it before its run.
        for (Rigidbody2D* body : v->gameObject()->GetComponentsInChildren<Rigidbody2D>()) {
            EXPECT_TRUE(body->isKinematic());
            EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
        }
        EXPECT_NE(v->GetComponent<EngineSound>(), nullptr);
        // Equal values mean that no boost is in force on a new vehicle.
        EXPECT_FLOAT_EQ(v->_baseMaxMotoSpeed, v->_maxMotorSpeed);
        // Each vehicle is removed before the next one appears at the same place, and the step
        // gives the destruction time to take effect.
        Destroy(v->gameObject());
        Steps(1);
    }
}

// Each type on flat ground: it drives its way at about its top speed and stays on its wheels, and
// flipped it drives the other way.
TEST_F(VehicleTest, EveryTypeDrivesBothWaysOnFlatGround) {
    Ground(-30.0f, 30.0f, 0.0f);
    for (const char* name : kAllVehicles) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(name) + (left ? " left" : " right"));
            VehicleBaseBehaviourScript* v = Spawn(name);
            // The direction is chosen before the run starts, so the vehicle sets off the flipped
            // way from its first driven step.
            if (left) v->SetDirectionLeft();
            Steps(5);
            Go(v);
            const float start = ChassisX(v);
            Steps(100);
            // Multiplying by the sign makes travel in the chosen direction positive, so the same
            // bounds serve both ways.
            const float sign = left ? -1.0f : 1.0f;
            const float topSpeed = v->_maxMotorSpeed * Mathf::Deg2Rad;  // rad/s
            const float travelled = (ChassisX(v) - start) * sign;
            EXPECT_GT(travelled, 0.5f);
            const float vx = Chassis(v)->velocity().x * sign;
            EXPECT_GT(vx, 0.0f);
            // Full speed on the largest wheels; no type leaves the ground or rolls over.
            float radius = 0.0f;
            // Wheels can differ in size, so the largest radius is used. The road speed is the
            // angular speed times the radius: 200 degrees per second are 3.49 rad/s, which on a
            // wheel of radius 0.5 would make 1.75 units per second.
            for (const auto& j : v->_wheelJoints)
                radius = std::fmax(radius, j->connectedBody()->GetComponent<CircleCollider2D>()->radius());
            EXPECT_NEAR(vx, topSpeed * radius, 0.25f * topSpeed * radius);
            // DeltaAngle gives the shortest signed turn, so a rotation of 359 degrees counts as -1
            // and not as a rollover.
            EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, Chassis(v)->rotation())), 10.0f);
            Destroy(v->gameObject());
            Steps(1);
        }
    }
}

// A jump level's speed checkpoint boosts a vehicle to several times its top speed: every type,
// weighed as a run weighs it, speeds up to the new top speed on its wheels instead of rearing up
// and rolling over backwards.
TEST_F(VehicleTest, EveryTypeSpeedsUpFromAFourfoldBoostOnItsWheels) {
    Ground(-10.0f, 120.0f, 0.0f);
    for (const char* name : kAllVehicles) {
        SCOPED_TRACE(name);
        VehicleBaseBehaviourScript* v = Spawn(name);
        Steps(5);
        Go(v);
        // Weighing doubles the bodies' masses and happens after Go but before the boost, so the
        // boost acts on the heavier vehicle.
        v->UpdateMass(1.0f);
        Steps(40);
        v->ApplyTurboBoost(4.0f);
        float steepest = 0.0f;
        // The tilt is sampled at each step, because a vehicle may rear up and drop back again
        // before the hundred steps are over.
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            steepest = std::fmax(steepest, std::fabs(Mathf::DeltaAngle(0.0f, Chassis(v)->rotation())));
        }
        float radius = 0.0f;
        for (const auto& j : v->_wheelJoints)
            radius = std::fmax(radius, j->connectedBody()->GetComponent<CircleCollider2D>()->radius());
        // Computed after the boost has been applied. The check below is a lower bound only: three
        // quarters of this speed must be reached within the hundred steps.
        const float top = v->_maxMotorSpeed * Mathf::Deg2Rad * radius;
        EXPECT_LT(steepest, 15.0f);
        EXPECT_GT(Chassis(v)->velocity().x, 0.75f * top);
        Destroy(v->gameObject());
        Steps(1);
    }
}

TEST_F(VehicleTest, ACarAcceleratesAlongItsCurveBrakesToAHaltAndReversesWhenFlipped) {
    Ground(-20.0f, 20.0f, 0.0f);
    VehicleBaseBehaviourScript* car = Spawn("vehicleCar");
    // Frozen while the level waits for its run: its wheels touch nothing all that time.
    Steps(60);
    Go(car);
    const float delta = car->_accelerationDelta;
    const float top = car->_maxMotorSpeed;
    // The number of acceleration steps to the top speed, rounded up because the last step may be a
    // partial one. The loop runs three steps longer to see the speed held.
    const int rampSteps = static_cast<int>(std::ceil(top / delta));
    for (int i = 1; i <= rampSteps + 3; ++i) {
        Steps(1);
        EXPECT_FLOAT_EQ(car->_currentMotorSpeed, std::fmin(delta * i, top)) << i;
        // Travelling right hands the negative speed to every motor.
        for (const auto& j : car->_wheelJoints) EXPECT_FLOAT_EQ(j->motor().motorSpeed, -car->_currentMotorSpeed);
    }
    // The motor speed is already at its top, but the chassis needs more time to catch up with the
    // wheels' rims.
    Steps(60);
    const float rim = top * Mathf::Deg2Rad * car->_wheelJoints[0]->connectedBody()->GetComponent<CircleCollider2D>()->radius();
    EXPECT_NEAR(Chassis(car)->velocity().x, rim, 0.1f * rim);

    car->Brake();
    int steps = 0;
    // The limit of 100 ends the loop for a car that does not come to a halt, and the bounds on the
    // step count then fail.
    while (!car->IsIdle() && steps < 100) {
        Steps(1);
        ++steps;
    }
    // From the top speed, 25 acceleration steps, a halt after 12 brake steps.
    EXPECT_GE(steps, 11);
    EXPECT_LE(steps, 13);
    EXPECT_FLOAT_EQ(car->_currentMotorSpeed, 0.0f);
    Steps(60);
    EXPECT_NEAR(Chassis(car)->velocity().x, 0.0f, 0.02f);
    // Idle must also mean standing still: over 30 more steps the motors have to keep the car from
    // creeping.
    const float halted = ChassisX(car);
    Steps(30);
    EXPECT_NEAR(ChassisX(car), halted, 0.01f);

    // A fresh car facing left rolls toward -x with positive motor speeds.
    VehicleBaseBehaviourScript* back = Spawn("vehicleCar", 8.0f);
    back->ToggleDirection();
    EXPECT_EQ(back->GetTravelDirection(), Direction::Left);
    Steps(2);
    Go(back);
    const float from = ChassisX(back);
    Steps(80);
    EXPECT_GT(back->_wheelJoints[0]->motor().motorSpeed, 0.0f);
    EXPECT_LT(ChassisX(back), from - 1.0f);
}

TEST_F(VehicleTest, OnARampTheMotorHoldsAndClimbsAndWithoutItTheCarRollsBack) {
    Ground(-10.0f, 0.0f, 0.0f);
    // The second ground starts where the flat one ends and rises at 12 degrees.
    Ground(0.0f, 20.0f, 0.0f, 12.0f);
    struct Case {
        bool motor;
        bool climbs;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.motor ? "motor on" : "motor off");
        // The ramp's height at x = 3 is 3 x tan(12 degrees), about 0.64. The chassis is turned by
        // the same angle so that both wheels start out on the slope.
        VehicleBaseBehaviourScript* car = Spawn("vehicleCar", 3.0f, 3.0f * std::tan(12.0f * Mathf::Deg2Rad));
        car->_vehicleChassis->transform()->SetLocalEulerAngles({0, 0, 12.0f});
        Steps(2);
        Go(car);
        Steps(10);
        const float from = ChassisX(car);
        if (!c.motor) car->wheelContactingA = false;  // as after 20 steps in the air: the wheels freewheel
        Steps(60);
        if (!c.motor) {
            // The flag of one wheel switches off the motor of every joint, not just that wheel's
            // own. Were one motor left on, it would hold the car against the slope.
            for (const auto& j : car->wheelJoints) EXPECT_FALSE(j->useMotor());
        }
        if (c.climbs) {
            EXPECT_GT(ChassisX(car), from + 0.3f);
        } else {
            EXPECT_LT(ChassisX(car), from - 0.1f);
        }
        Destroy(car->gameObject());
        Steps(1);
    }
}

TEST_F(VehicleTest, AWheelOffThePlayersRoadForTwentyStepsLetsTheCarFreewheelUntilItLands) {
    // The player's road, three metres above the terrain, gives way under the driving car.
    GameObject* road = Ground(-6.0f, 6.0f, 3.0f, 0.0f, "UserRoad");
    Ground(-30.0f, 30.0f, 0.0f);
    VehicleBaseBehaviourScript* car = Spawn("vehicleCar", -1.0f, 3.0f);
    Steps(2);
    Go(car);
    // The wheels must have touched the road before it goes, since the count starts when such a
    // contact ends.
    Steps(30);
    road->SetActive(false);
    int airborne = 0;
    // Ends as soon as either wheel counts as off the road. The window below allows a little slack
    // around 20, because the contact need not end in the very step that removes the road.
    while (car->wheelContactingA && car->wheelContactingB && airborne < 100) {
        Steps(1);
        ++airborne;
    }
    // The fall takes about 40 steps; the wheels count as off the road after 20.
    EXPECT_GE(airborne, 19);
    EXPECT_LE(airborne, 22);
    const float speed = car->_currentMotorSpeed;
    // The flag takes effect in the next step: the motors go off and the speed drops by one
    // acceleration step, the same loss as in the freewheeling test.
    Steps(1);
    for (const auto& j : car->wheelJoints) EXPECT_FALSE(j->useMotor());
    EXPECT_FLOAT_EQ(car->_currentMotorSpeed, speed - car->_accelerationDelta);

    int falling = 0;
    // Both wheels have to land, so a car resting on a single wheel keeps on freewheeling.
    while (!(car->wheelContactingA && car->wheelContactingB) && falling < 100) {
        Steps(1);
        ++falling;
    }
    ASSERT_LT(falling, 100) << "landing on the terrain gives the wheels back";
    Steps(1);
    for (const auto& j : car->wheelJoints) EXPECT_TRUE(j->useMotor());
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(0.0f, Chassis(car)->rotation())), 10.0f);
}

TEST_F(VehicleTest, LeavingTerrainNeverStartsTheCountOnlyLeavingThePlayersRoadDoes) {
    VehicleBaseBehaviourScript* car = Spawn("vehicleCar");
    auto* wheel = car->gameObject()->GetComponentInChildren<DecelareWithNoContact>();
    ASSERT_EQ(wheel->wheelId, 0);
    GameObject* terrain = GameObject::Create("terrain");
    GameObject* road = GameObject::Create("road");
    road->SetTag("UserRoad");
    // The collisions are built by hand and passed straight to the wheel's handlers, which fixes
    // the step at which a contact begins or ends.
    Collision2D onTerrain;
    onTerrain.gameObject = terrain;
    Collision2D onRoad;
    onRoad.gameObject = road;
    Steps(1);

    wheel->OnCollisionEnter2D(onTerrain);
    wheel->OnCollisionExit2D(onTerrain);
    // 25 steps are more than the 20 that would clear the flag, so a count started by the terrain
    // would show.
    Steps(25);
    EXPECT_TRUE(car->wheelContactingA);
    EXPECT_EQ(wheel->counter, 0);

    wheel->OnCollisionEnter2D(onRoad);
    wheel->OnCollisionExit2D(onRoad);
    // The limit is exact: after 19 steps the wheel still counts as in contact, and the twentieth
    // clears it.
    Steps(19);
    EXPECT_TRUE(car->wheelContactingA);
    Steps(1);
    EXPECT_FALSE(car->wheelContactingA);
    // Touching terrain ends a count that leaving the road began. The flag and the counter are
    // reset within the call itself, with no step needed.
    wheel->OnCollisionEnter2D(onTerrain);
    EXPECT_TRUE(car->wheelContactingA);
    EXPECT_EQ(wheel->counter, 0);
}

TEST_F(VehicleTest, UpdateMassDoublesEveryBodyButTheBall) {
    VehicleBaseBehaviourScript* crane = Spawn("vehicleWreckingBall");
    struct Weighed {
        Rigidbody2D* body;
        float mass;
    };
    // The masses are stored first, because UpdateMass changes the bodies in place.
    std::vector<Weighed> before;
    for (Rigidbody2D* b : crane->gameObject()->GetComponentsInChildren<Rigidbody2D>()) before.push_back({b, b->mass()});
    ASSERT_GE(before.size(), 4u);  // chassis, wheels, ball
    crane->UpdateMass(1.0f);
    bool sawBall = false;
    for (const Weighed& w : before) {
        const bool ball = w.body->gameObject()->name().find("Ball") != std::string::npos;
        // Guards against an empty check: if no body's name contained Ball, the exception would not
        // have been tested at all.
        sawBall |= ball;
        EXPECT_FLOAT_EQ(w.body->mass(), ball ? w.mass : 2.0f * w.mass) << w.body->gameObject()->name();
    }
    EXPECT_TRUE(sawBall);
    crane->massMultiplier = 1.5f;
    // The factor is 2 x 2 x 1.5 = 6, and it applies to the mass as it stands now. That mass was
    // already doubled, so 2 x 6 = 12 times the first value results.
    crane->UpdateMass(2.0f);  // x 6
    EXPECT_FLOAT_EQ(before[0].body->mass(), 12.0f * before[0].mass);
}

TEST_F(VehicleTest, TogglingTwiceRestoresEveryMirroredValueButTheChassisX) {
    VehicleBaseBehaviourScript* crane = Spawn("vehicleWreckingBall");
    GameObject* root = crane->gameObject();
    struct Snapshot {
        std::vector<Vector2> offsets, anchors;
        std::vector<Vector3> scales, wheelPositions;
    };
    // Reads the vehicle afresh at each call and in the same order, so entry i of two snapshots
    // belongs to the same component.
    auto take = [&] {
        Snapshot s;
        for (auto* b : root->GetComponentsInChildren<BoxCollider2D>(true)) s.offsets.push_back(b->offset());
        for (auto* j : root->GetComponentsInChildren<WheelJoint2D>(true)) s.anchors.push_back(j->anchor());
        for (auto* j : root->GetComponentsInChildren<HingeJoint2D>(true)) s.anchors.push_back(j->anchor());
        for (auto* r : root->GetComponentsInChildren<Renderer>(true)) s.scales.push_back(r->transform()->localScale());
        for (GameObject* w : Utilities::FindChildrenWithTag(root, "Wheel")) s.wheelPositions.push_back(w->transform()->localPosition());
        return s;
    };
    // An x other than zero shows that a toggle centres the chassis instead of mirroring it: 0.4
    // becomes 0 and not -0.4, while y keeps its 0.2.
    crane->_vehicleChassis->transform()->SetLocalPosition({0.4f, 0.2f, 0.0f});
    const Snapshot original = take();
    crane->ToggleDirection();
    const Snapshot flipped = take();
    // The sizes must agree before the entries are compared by index.
    ASSERT_EQ(flipped.anchors.size(), original.anchors.size());
    for (size_t i = 0; i < original.anchors.size(); ++i) EXPECT_FLOAT_EQ(flipped.anchors[i].x, -original.anchors[i].x);
    for (size_t i = 0; i < original.wheelPositions.size(); ++i)
        EXPECT_FLOAT_EQ(flipped.wheelPositions[i].x, -original.wheelPositions[i].x);
    for (size_t i = 0; i < original.scales.size(); ++i) EXPECT_FLOAT_EQ(flipped.scales[i].x, -original.scales[i].x);
    EXPECT_EQ(crane->_vehicleChassis->transform()->localPosition(), (Vector3{0.0f, 0.2f, 0.0f}));
    // The wheel bodies follow their mirrored objects.
    Steps(1);
    for (const auto& j : crane->wheelJoints) {
        Rigidbody2D* wheel = j->connectedBody();
        EXPECT_NEAR(wheel->position().x, wheel->transform()->position().x, 1e-5f);
    }

    crane->ToggleDirection();
    const Snapshot back = take();
    // Changing a sign twice is exact in floating point, so these values can be compared without a
    // tolerance.
    EXPECT_EQ(back.offsets, original.offsets);
    EXPECT_EQ(back.anchors, original.anchors);
    EXPECT_EQ(back.scales, original.scales);
    // Local positions come back through the world pose of their bodies: equal up to rounding.
    ASSERT_EQ(back.wheelPositions.size(), original.wheelPositions.size());
    for (size_t i = 0; i < original.wheelPositions.size(); ++i) {
        EXPECT_NEAR(back.wheelPositions[i].x, original.wheelPositions[i].x, 1e-5f);
        EXPECT_NEAR(back.wheelPositions[i].y, original.wheelPositions[i].y, 1e-5f);
    }
    EXPECT_EQ(crane->GetTravelDirection(), Direction::Right);
    // Setting a direction can be repeated without effect. If it were a toggle, the second call
    // would turn the vehicle back to the right.
    crane->SetDirectionLeft();
    crane->SetDirectionLeft();
    EXPECT_EQ(crane->GetTravelDirection(), Direction::Left);
}

TEST_F(VehicleTest, CopyingPoseKinematicsAndGeometry) {
    VehicleBaseBehaviourScript* a = Spawn("vehicleCar");
    // The second car stands at x = 5, so the equal local positions below show that the pose is
    // copied relative to its own vehicle and not in world coordinates.
    VehicleBaseBehaviourScript* b = Spawn("vehicleCar", 5.0f);
    a->_vehicleChassis->transform()->SetLocalPosition({1.0f, 0.5f, 0.0f});
    a->_vehicleChassis->transform()->SetLocalEulerAngles({0, 0, 20.0f});
    b->CopyValuesFrom(a);
    EXPECT_EQ(b->_vehicleChassis->transform()->localPosition(), (Vector3{1.0f, 0.5f, 0.0f}));
    EXPECT_NEAR(b->_vehicleChassis->transform()->localEulerAngles().z, 20.0f, 1e-4f);

    b->SetKinematic(false);
    for (auto* body : b->gameObject()->GetComponentsInChildren<Rigidbody2D>()) EXPECT_FALSE(body->isKinematic());

    GameObject* dust = GameObject::Create("dust", a->transform());
    auto* particles = dust->AddComponent<ParticleSystem>();
    particles->emissionRate = 12.0f;
    // Hiding and showing switch the mesh renderers only. The particle system stays enabled but its
    // emission rate is zero after both calls, so showing the geometry does not bring back the 12.
    for (bool show : {false, true}) {
        a->ShowGeometry(show);
        for (auto* r : a->gameObject()->GetComponentsInChildren<MeshRenderer>(true)) EXPECT_EQ(r->enabled(), show);
        EXPECT_TRUE(particles->enabled());
        EXPECT_EQ(particles->emissionRate, 0.0f);
    }
}

TEST_F(VehicleTest, StartingAtTheEndOfTheFrameWaitsForIt) {
    VehicleBaseBehaviourScript* v = Spawn("vehicleCar");
    // Both flags are set to the state a finished run could leave behind. The delayed start has to
    // reset them, and until the step has run the vehicle stays idle.
    v->targetReached = true;
    v->wheelContactingA = false;
    v->StartSimulationAtEndOfFrame();
    EXPECT_TRUE(v->IsIdle());
    Steps(1);
    EXPECT_FALSE(v->IsIdle());
    EXPECT_FALSE(v->targetReached);
    EXPECT_TRUE(v->wheelContactingA);
}

class EngineSoundTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The sound directory is joined to the source path at compile time, so the test does not
        // depend on the working directory.
        SoundSystem::Instance().Init(VZ_SOURCE_DIR "/data/sounds");
    }
    void TearDown() override {
        // Taken down in reverse order: the sound system goes first, while the engine fixture
        // beneath it still exists.
        SoundSystem::Instance().Shutdown();
        VehicleTest::TearDown();
    }
    static SoundSystem& Audio() { return SoundSystem::Instance(); }
};

TEST_F(EngineSoundTest, ThePitchFollowsTheSpeedAndTheSoundFadesAtAHalt) {
    EXPECT_EQ(EngineSound::SoundGroupFromEngineType(EngineSound::EngineType::Mower), "engine_01");
    EXPECT_EQ(EngineSound::SoundGroupFromEngineType(EngineSound::EngineType::Truck), "engine_02");
    EXPECT_EQ(EngineSound::SoundGroupFromEngineType(EngineSound::EngineType::Barge), "engine_barge");

    Ground(-20.0f, 20.0f, 0.0f);
    VehicleBaseBehaviourScript* car = Spawn("vehicleCar");
    auto* sound = car->GetComponent<EngineSound>();
    // The first step lets the sound find its vehicle and choose its variation, whose name is the
    // group's name followed by 1.
    Steps(1);
    EXPECT_EQ(sound->soundVariationName, "engine_011");
    EXPECT_EQ(sound->vehicle.get(), car);
    sound->FadeOut();  // before any start: nothing
    Go(car);
    EXPECT_TRUE(Audio().IsPlaying("engine_01"));
    EXPECT_FLOAT_EQ(Audio().GetGroupPitch("engine_01"), 1.0f);
    Steps(60);
    // At full speed: 0.5 x 1 + 1.
    EXPECT_FLOAT_EQ(Audio().GetGroupPitch("engine_01"), 1.5f);

    // Braking to a halt fades the sound over a second.
    car->StopSimulation();
    // The speed is cleared by hand so that the next start begins at zero. Three steps then give
    // three acceleration steps of speed, which one brake step brings to within reach of the halt,
    // and the second step leaves room for it to be noticed.
    car->_currentMotorSpeed = 0.0f;
    car->StartSimulation();
    Steps(3);
    car->Brake();
    Steps(2);
    ASSERT_TRUE(car->IsIdle());
    // Fifteen steps are roughly a third of the fade, so the volume should be near 0.7. The bounds
    // tell a running fade from one that has not begun and from one that is already over.
    Steps(15);
    ASSERT_TRUE(sound->soundResult.isPlaying());
    EXPECT_LT(sound->soundResult.volume(), 0.8f);
    EXPECT_GT(sound->soundResult.volume(), 0.5f);

    // Stopping the simulation silences the sound at once, even in the middle of a fade.
    car->StopSimulation();
    EXPECT_FALSE(Audio().IsPlaying("engine_01"));
    // A failed level fades it too.
    car->StartSimulation();
    // The car is still running here, so the fade comes from the message alone and not from a halt.
    Messenger::Broadcast(StaticStrings::LevelFailed);
    Steps(15);
    EXPECT_LT(sound->soundResult.volume(), 0.8f);
    Destroy(car->gameObject());
    Steps(1);
    EXPECT_FALSE(Audio().IsPlaying("engine_01"));
    // The listener has to go with the car, otherwise a later broadcast would reach a destroyed
    // component.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::LevelFailed), 0u);
}

TEST_F(EngineSoundTest, AtEffectLevelZeroTheEngineIsSilentYetWithdrawsItsListener) {
    // Set before the car is spawned, because the sound reads the level when it starts up.
    SettingsManager::Instance()->sfxLevel = 0.0f;
    VehicleBaseBehaviourScript* car = Spawn("vehicleLorry");
    auto* sound = car->GetComponent<EngineSound>();
    Steps(1);
    EXPECT_TRUE(sound->disableSounds);
    // The listener is registered even though the sound is disabled, so its removal must not depend
    // on the sound being enabled.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::LevelFailed), 1u);
    car->StartSimulation();
    Steps(20);
    EXPECT_FALSE(Audio().IsPlaying("engine_02"));
    // The car is driving, yet the group's pitch is left at its initial 1, so the silent sound does
    // not touch shared audio state either.
    EXPECT_FLOAT_EQ(Audio().GetGroupPitch("engine_02"), 1.0f);
    Destroy(car->gameObject());
    Steps(1);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::LevelFailed), 0u);
}

TEST_F(EngineSoundTest, OnABoatThereIsNoDriveSoThePitchStaysAtOne) {
    GameObject* boat = GameObject::Create("boat");
    auto* sound = boat->AddComponent<EngineSound>();
    // The type is set before the first step, and the engine is started by hand because no drive is
    // there to do it.
    sound->engineType = EngineSound::EngineType::Barge;
    Steps(1);
    sound->StartEngine();
    Steps(20);
    EXPECT_TRUE(Audio().IsPlaying("engine_barge"));
    // The pitch is 0.5 x the speed ratio + 1, and without a drive nothing adds to the 1.
    EXPECT_FLOAT_EQ(Audio().GetGroupPitch("engine_barge"), 1.0f);
    sound->StopEngine();
    EXPECT_FALSE(Audio().IsPlaying("engine_barge"));
}

TEST_F(VehicleTest, TheParticleFollowerKeepsItsDistanceAndEmitsOnlyWhenAsked) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition({1, 1, 0});
    GameObject* effect = GameObject::Create("effect");
    effect->transform()->SetPosition({0, 2, 0});
    GameObject* smoke = GameObject::Create("smoke", effect->transform());
    smoke->AddComponent<ParticleSystem>();
    auto* follower = effect->AddComponent<ParticleVehicleFollower>();
    follower->target = car;
    // The offset is taken once, in the first step: (0, 2) - (1, 1) = (-1, 1). Both positions have
    // to be set before it. The same step switches the smoke off until it is asked for.
    Steps(1);
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_EQ(follower->offset, (Vector3{-1, 1, 0}));
    car->transform()->SetPosition({4, 0, 0});
    // The car's new position plus the stored offset: (4, 0) + (-1, 1) = (3, 1).
    Steps(1);
    EXPECT_EQ(effect->transform()->position(), (Vector3{3, 1, 0}));
    follower->StartEmitting();
    EXPECT_TRUE(smoke->activeSelf());
    follower->StopEmitting();
    EXPECT_FALSE(smoke->activeSelf());
    follower->StartEmitting();
    // Disabling the follower also ends the emission, so the smoke does not go on without a
    // component to steer it.
    follower->SetEnabled(false);
    EXPECT_FALSE(smoke->activeSelf());

    // Without a target it stays put.
    GameObject* still = GameObject::Create("still");
    still->transform()->SetPosition({7, 7, 0});
    still->AddComponent<ParticleVehicleFollower>();
    Steps(2);
    EXPECT_EQ(still->transform()->position(), (Vector3{7, 7, 0}));
}

}  // namespace
}  // namespace vz::game::testing
