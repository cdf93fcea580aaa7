/*
 * Builds small scenes whose outcome can be worked out by hand, runs them for a number of 0.02 s
 * steps and compares forces, positions and joint readings with the result. Bodies come from the
 * fixture's MakeBody, joints are added to one body's object and tied to the other with
 * SetConnectedBody, and a joint left without a connected body is tied to the world. Joints are
 * configured before the first Steps call unless the change itself is being tested. Tests that loop
 * over cases reset the engine and the physics world for each case, because the fixture resets only
 * around the whole test.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace vz::testing {
namespace {

// Expected loads are written as mass times this value, so it has to equal the gravity the physics
// world starts with.
constexpr float kG = 9.81f;

using JointTest = PhysicsTest;

TEST_F(JointTest, HingedPendulumAtRestCarriesItsWeight) {
    // Pivot body offset from the hinge point, so the automatic connected anchor is not trivial.
    Rigidbody2D* pivot = MakeBody<CircleCollider2D>("pivot", {0.0f, 1.0f}, RigidbodyType2D::Static);
    Rigidbody2D* bob = MakeBody<CircleCollider2D>("bob", {0.0f, -2.0f});
    bob->SetMass(2.0f);
    auto* hinge = bob->gameObject()->AddComponent<HingeJoint2D>();
    // In the bob's own frame: -2 + 2 puts the hinge at the world origin, which is 1 m below the
    // pivot body. That is why the connected anchor is expected at y = -1.
    hinge->SetAnchor({0.0f, 2.0f});
    hinge->SetConnectedBody(pivot);
    Steps(100);

    ASSERT_TRUE(hinge->isActive());
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-5f);
    EXPECT_NEAR(hinge->connectedAnchor().y, -1.0f, 1e-5f);
    Vector2 f = hinge->reactionForce();
    // The load is 2 x 9.81 = 19.62 N, accepted within one percent. The bob starts straight below
    // the hinge, so no swing adds to it.
    EXPECT_NEAR(f.magnitude(), 2.0f * kG, 0.01f * 2.0f * kG);
    EXPECT_GT(f.y, 0.0f) << "the hinge holds the bob up";
    EXPECT_NEAR(bob->position().y, -2.0f, 0.01f);
}

TEST_F(JointTest, RigidDistanceJointCarriesTheHangingMass) {
    Rigidbody2D* anchor = MakeBody<CircleCollider2D>("anchor", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D* mass = MakeBody<CircleCollider2D>("mass", {0.0f, -1.5f});
    mass->SetMass(3.0f);
    auto* joint = anchor->gameObject()->AddComponent<DistanceJoint2D>();
    // No distance is set, so the joint takes the 1.5 m between the two bodies as its length.
    joint->SetConnectedBody(mass);
    Steps(100);

    ASSERT_TRUE(joint->isActive());
    EXPECT_NEAR(joint->distance(), 1.5f, 1e-4f);
    EXPECT_NEAR(joint->reactionForce().magnitude(), 3.0f * kG, 0.01f * 3.0f * kG);
    EXPECT_NEAR(mass->position().y, -1.5f, 0.01f);
}

TEST_F(JointTest, AJointBetweenBodiesThatCannotMoveCarriesNothing) {
    // Both static, both kinematic, and one of each: every joint kind reports a force of exactly 0.
    const RigidbodyType2D kinds[][2] = {{RigidbodyType2D::Static, RigidbodyType2D::Static},
                                       {RigidbodyType2D::Kinematic, RigidbodyType2D::Kinematic},
                                       {RigidbodyType2D::Static, RigidbodyType2D::Kinematic}};
    for (const auto& pair : kinds) {
        // Each pair needs an empty world, or the bodies and joints of the previous pair would
        // still take part.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        Rigidbody2D* a = MakeBody<CircleCollider2D>("a", {0.0f, 0.0f}, pair[0]);
        Rigidbody2D* b = MakeBody<CircleCollider2D>("b", {0.0f, -1.5f}, pair[1]);
        auto* distance = a->gameObject()->AddComponent<DistanceJoint2D>();
        distance->SetConnectedBody(b);
        auto* hinge = b->gameObject()->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(a);
        Steps(5);
        // The list names the base type because the two pointers have different types and could not
        // be deduced to one.
        for (Joint2D* joint : std::initializer_list<Joint2D*>{distance, hinge}) {
            const Vector2 f = joint->reactionForce();
            // Compared exactly: with no movable mass on either side there is nothing to solve for,
            // so not even rounding noise is accepted.
            EXPECT_EQ(f.x, 0.0f);
            EXPECT_EQ(f.y, 0.0f);
        }
    }
}

TEST_F(JointTest, MaxDistanceOnlyIsSlackWhileShorter) {
    struct Case {
        bool maxOnly;
        float yAfterTenSteps;  // the body starts 1 m below the anchor, the joint is 2 m long
    };
    // Rigid: pushed out to 2 m at once. Rope: free fall for 0.2 s (about 0.2 m).
    const Case cases[] = {{false, -2.0f}, {true, -1.0f - 0.5f * kG * 0.2f * 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxOnly ? "max distance only" : "rigid");
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        Rigidbody2D* anchor = MakeBody<CircleCollider2D>("anchor", {0.0f, 0.0f}, RigidbodyType2D::Static);
        Rigidbody2D* body = MakeBody<CircleCollider2D>("body", {0.0f, -1.0f});
        auto* joint = anchor->gameObject()->AddComponent<DistanceJoint2D>();
        joint->SetConnectedBody(body);
        // Replaces the 1 m the joint would otherwise measure between the bodies.
        joint->SetDistance(2.0f);
        joint->SetMaxDistanceOnly(c.maxOnly);
        Steps(10);
        // The tolerance has to cover the stepping as well: ten steps that update velocity before
        // position fall 9.81 x 0.0004 x 55 = 0.216 m, against 0.196 m by the formula.
        EXPECT_NEAR(body->position().y, c.yAfterTenSteps, 0.03f);
        // Still shorter than its 2 m, the rope must not pull at all.
        if (c.maxOnly) {
            EXPECT_FLOAT_EQ(joint->reactionForce().magnitude(), 0.0f);
        }
        // Either way it ends hanging taut at 2 m.
        Steps(300);
        // The remaining fall takes under half a second, so 6 s leave ample time for the body to
        // come to rest.
        EXPECT_NEAR(body->position().y, -2.0f, 0.02f);
        EXPECT_NEAR(joint->reactionForce().magnitude(), kG, 0.01f * kG);
    }
}

TEST_F(JointTest, SliderMotorMovesAtCommandedSpeedUpToItsLimit) {
    // Two end bodies as a hydraulic piece has them: anchors at the origins, axis from one to the other.
    Rigidbody2D* a = MakeBody<CircleCollider2D>("endA", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D* b = MakeBody<CircleCollider2D>("endB", {1.0f, 0.0f});
    // Without gravity the motor and the limits are all that act along the axis.
    b->SetGravityScale(0.0f);
    auto* slider = a->gameObject()->AddComponent<SliderJoint2D>();
    slider->SetConnectedBody(b);
    slider->SetAngle(0.0f);
    slider->SetUseLimits(true);
    // The limits are measured from origin to origin, so the body starts exactly on the lower one.
    slider->SetLimits({1.0f, 2.0f});
    Steps(1);
    EXPECT_NEAR(slider->jointTranslation(), 1.0f, 1e-4f) << "translation is the distance between the origins";

    // 0.5 m/s over 50 steps, which is 1 s, takes the translation from 1.0 to 1.5, still between
    // the limits.
    slider->SetMotor({0.5f, 1000.0f});
    slider->SetUseMotor(true);
    Steps(50);
    EXPECT_NEAR(b->velocity().x, 0.5f, 0.01f);
    EXPECT_NEAR(slider->jointTranslation(), 1.5f, 0.03f);
    // Three more seconds would carry it to 3.0, so a reading of 2.0 with no speed shows the upper
    // limit holding against a running motor.
    Steps(150);
    EXPECT_NEAR(slider->jointTranslation(), 2.0f, 0.01f);
    EXPECT_NEAR(b->velocity().x, 0.0f, 0.01f);

    // Reversed, it travels back to the lower limit.
    slider->SetMotor({-1.0f, 1000.0f});
    // At 1 m/s, 2 s would cover 2 m; only 1 m is available before the lower limit.
    Steps(100);
    EXPECT_NEAR(slider->jointTranslation(), 1.0f, 0.01f);
}

TEST_F(JointTest, WheelMotorDrivesUpASlope) {
    struct Case {
        bool motor;
        bool climbs;
    };
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motor ? "motor on" : "motor off");
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        // A 15 degree ramp rising toward +x.
        GameObject* ramp = Make("ramp", {0.0f, 0.0f}, 15.0f);
        ramp->AddComponent<BoxCollider2D>()->SetSize({60.0f, 1.0f});

        const float s = 15.0f * Mathf::Deg2Rad;
        // Unit vectors along the slope and out of its surface; positions built from them sit on
        // the ramp whatever its angle.
        Vector2 along{std::cos(s), std::sin(s)}, up{-std::sin(s), std::cos(s)};
        // A point on the ramp's surface, 5 m down the slope from the middle: half the ramp's
        // thickness is 0.5. With 30 m of ramp to either side, the car has room both to climb and
        // to roll back.
        Vector2 base = along * -5.0f + up * 0.5f;
        Rigidbody2D* chassis = MakeBody<BoxCollider2D>("chassis", base + up * 1.3f);
        // Turned with the ramp so that the chassis' local axes are along and up, which the axle
        // anchors below depend on.
        chassis->transform()->SetLocalEulerAngles({0.0f, 0.0f, 15.0f});
        chassis->gameObject()->GetComponent<BoxCollider2D>()->SetSize({3.0f, 0.6f});
        chassis->SetMass(4.0f);
        for (float side : {-1.2f, 1.2f}) {
            CircleCollider2D* tyre = nullptr;
            Rigidbody2D* wheel = MakeBody<CircleCollider2D>("wheel", base + along * side + up * 0.5f,
                                                            RigidbodyType2D::Dynamic, &tyre);
            tyre->SetSharedMaterial(PhysicsMaterial2D{1.0f, 0.0f});
            wheel->SetMass(1.0f);
            auto* axle = chassis->gameObject()->AddComponent<WheelJoint2D>();
            axle->SetConnectedBody(wheel);
            // The chassis is 1.3 above the surface and the wheel centre 0.5, so an anchor 0.8
            // below the chassis falls on the wheel centre.
            axle->SetAnchor({side, -0.8f});
            axle->SetMotor({-720.0f, 200.0f});  // clockwise: rolls toward +x
            axle->SetUseMotor(c.motor);
        }
        // Half a second to settle on the suspension before the start is noted, so the drop is not
        // counted as travel.
        Steps(25);
        Vector2 start = chassis->position();
        Steps(150);
        Vector2 travelled = chassis->position() - start;
        float upSlope = Vector2::Dot(travelled, along);
        if (c.climbs) {
            // Climbing 2 m along the slope raises the car by 2 x sin 15 = 0.52 m, so the check on
            // y agrees with this one.
            EXPECT_GT(upSlope, 2.0f);
            EXPECT_GT(travelled.y, 0.5f);
        } else {
            EXPECT_LT(upSlope, -0.5f) << "without its motor the car rolls back down";
        }
    }
}

// Kinematic bodies have no mass for the physics, so a spring sized when the joint was built between
// two of them would stay limp once they turn dynamic.
TEST_F(JointTest, WheelSuspensionFollowsTheMassesTheBodiesHaveNow) {
    // The top of the ground is at y = 0, so the wheel at 0.5 rests on it and the sag of the
    // chassis is the spring's alone.
    GameObject* ground = Make("ground", {0.0f, -0.5f});
    ground->AddComponent<BoxCollider2D>()->SetSize({20.0f, 1.0f});
    Rigidbody2D* chassis = MakeBody<BoxCollider2D>("chassis", {0.0f, 1.5f}, RigidbodyType2D::Kinematic);
    // The small box ends at y = 1.4 while the wheel reaches up to 1.0, leaving room for the spring
    // to give way.
    chassis->gameObject()->GetComponent<BoxCollider2D>()->SetSize({0.4f, 0.2f});
    chassis->SetMass(4.0f);
    // A chassis on a single wheel would tip over; frozen, it can only sink.
    chassis->SetFreezeRotation(true);
    Rigidbody2D* wheel = MakeBody<CircleCollider2D>("wheel", {0.0f, 0.5f}, RigidbodyType2D::Kinematic);
    wheel->SetMass(1.0f);
    auto* axle = chassis->gameObject()->AddComponent<WheelJoint2D>();
    axle->SetConnectedBody(wheel);
    axle->SetAnchor({0.0f, -1.0f});
    axle->SetSuspension({1.0f, 4.0f, 90.0f});
    // The joint is built during these steps, while both bodies are still kinematic.
    Steps(5);
    chassis->SetIsKinematic(false);
    wheel->SetIsKinematic(false);
    Steps(150);
    // k = (4 x 1 / 5) (2 pi 4)^2 = 505 N/m carries 4 g = 39 N at 7.8 cm.
    const float k = 0.8f * std::pow(2.0f * Mathf::PI * 4.0f, 2.0f);
    EXPECT_NEAR(1.5f - chassis->position().y, 4.0f * kG / k, 0.015f);
    chassis->SetMass(8.0f);
    // The body has come to rest and may be asleep, in which case its new weight would not be
    // simulated.
    chassis->WakeUp();
    Steps(150);
    // Now k = (8 x 1 / 9) (2 pi 4)^2 = 561 N/m, and 78.5 N press it 14.0 cm. With the old 505 N/m
    // it would sink 15.5 cm, just outside the tolerance.
    const float k2 = (8.0f / 9.0f) * std::pow(2.0f * Mathf::PI * 4.0f, 2.0f);
    EXPECT_NEAR(1.5f - chassis->position().y, 8.0f * kG / k2, 0.015f);
}

TEST_F(JointTest, FixedJointHoldsThePoseItWasBuiltWith) {
    Rigidbody2D* base = MakeBody<BoxCollider2D>("base", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D* arm = MakeBody<BoxCollider2D>("arm", {1.5f, 0.5f});
    // Turned before the first step, so the joint is built with the arm already at 30 degrees.
    arm->transform()->SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    auto* weld = arm->gameObject()->AddComponent<FixedJoint2D>();
    weld->SetConnectedBody(base);
    Steps(100);
    EXPECT_NEAR(arm->position().x, 1.5f, 0.02f);
    EXPECT_NEAR(arm->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(arm->rotation(), 30.0f, 0.5f);
    // The reference angle is the connected body's rotation minus the joint's own body's: 0 - 30.
    EXPECT_NEAR(weld->referenceAngle(), -30.0f, 1e-3f);
}

TEST_F(JointTest, SpringSettlesWhereItsForceMatchesTheWeight) {
    Rigidbody2D* top = MakeBody<CircleCollider2D>("top", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D* weight = MakeBody<CircleCollider2D>("weight", {0.0f, -1.0f});
    auto* spring = top->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(weight);
    spring->SetFrequency(2.0f);
    // A damping ratio of 1 is critical damping: the weight settles without swinging on, long
    // before the 8 s are over.
    spring->SetDampingRatio(1.0f);
    Steps(400);
    // Stiffness k = m (2 pi f)^2 for one kilogram: it stretches by g / k.
    float k = std::pow(2.0f * Mathf::PI * 2.0f, 2.0f);
    // k = (2 pi 2)^2 = 158 N/m, so the spring ends about 6.2 cm longer than the 1 m it was built
    // with.
    EXPECT_NEAR(weight->position().y, -1.0f - kG / k, 0.01f);
    EXPECT_NEAR(spring->reactionForce().magnitude(), kG, 0.02f * kG);
}

TEST_F(JointTest, HingeMotorAndLimits) {
    Rigidbody2D* door = MakeBody<BoxCollider2D>("door", {0.5f, 0.0f});
    door->SetGravityScale(0.0f);
    auto* hinge = door->gameObject()->AddComponent<HingeJoint2D>();
    // Puts the hinge at the world origin, on the door's left edge. With no connected body the door
    // hangs on the world.
    hinge->SetAnchor({-0.5f, 0.0f});
    hinge->SetMotor({90.0f, 1000.0f});
    hinge->SetUseMotor(true);
    hinge->SetLimits({0.0f, 45.0f});
    hinge->SetUseLimits(true);
    // 25 steps at 90 degrees a second come to exactly 45 degrees. The speed has to be read here,
    // as the door arrives, because the limit takes it away in the steps that follow.
    Steps(25);
    EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 1.0f);
    EXPECT_NEAR(hinge->jointAngle(), 45.0f, 2.0f);
    Steps(50);
    EXPECT_NEAR(hinge->jointAngle(), 45.0f, 0.5f) << "stops at the upper limit";
    EXPECT_NEAR(door->rotation(), 45.0f, 0.5f);
}

TEST_F(JointTest, DestroyingEitherSideLeavesNoLiveJoint) {
    enum class Kill { ConnectedObject, OwnBody, OwnObjectDeferred };
    for (Kill kill : {Kill::ConnectedObject, Kill::OwnBody, Kill::OwnObjectDeferred}) {
        SCOPED_TRACE(static_cast<int>(kill));
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        Rigidbody2D* anchor = MakeBody<CircleCollider2D>("anchor", {0.0f, 0.0f});
        anchor->SetBodyType(RigidbodyType2D::Kinematic);
        Rigidbody2D* load = MakeBody<CircleCollider2D>("load", {0.0f, -1.0f});
        // A handle, since one of the cases destroys the joint along with its object and the test
        // asks afterwards whether it still exists.
        Handle<DistanceJoint2D> joint = anchor->gameObject()->AddComponent<DistanceJoint2D>();
        joint->SetConnectedBody(load);
        Steps(3);
        ASSERT_TRUE(joint->isActive());
        switch (kill) {
            case Kill::ConnectedObject: DestroyImmediate(load->gameObject()); break;
            case Kill::OwnBody: DestroyImmediate(anchor); break;
            case Kill::OwnObjectDeferred: Destroy(anchor->gameObject()); break;
        }
        Steps(5);
        // Where the joint component outlives the destruction, it must report itself inactive and
        // without load.
        if (joint) {
            EXPECT_FALSE(joint->isActive());
            EXPECT_EQ(joint->reactionForce(), Vector2::zero());
        }
        if (kill == Kill::OwnBody) {
            // A new body on the joint's object brings the joint back to the load, which still exists.
            joint->gameObject()->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
            Steps(1);
            EXPECT_TRUE(joint->isActive());
        }
        if (kill == Kill::ConnectedObject) {
            Steps(2);
            EXPECT_FALSE(joint->isActive()) << "never rebuilt toward a destroyed body";
            joint->SetConnectedBody(nullptr);
            // With an explicit length the joint to the world does not depend on a measured one.
            joint->SetDistance(1.0f);
            Steps(1);
            EXPECT_TRUE(joint->isActive()) << "tied to the world instead";
        }
    }
}

TEST_F(JointTest, BadJointsAreRefusedWithALogLine) {
    // Has to exist before the joints are touched, because the setters log as soon as they refuse a
    // value.
    LogCapture cap;
    Rigidbody2D* a = MakeBody<CircleCollider2D>("a", {0.0f, 0.0f}, RigidbodyType2D::Static);
    Rigidbody2D* b = MakeBody<CircleCollider2D>("b", {0.0f, 0.0f});
    auto* zero = a->gameObject()->AddComponent<DistanceJoint2D>();
    zero->SetConnectedBody(b);  // both anchors on the same point: zero length
    auto* self = a->gameObject()->AddComponent<HingeJoint2D>();
    self->SetConnectedBody(a);
    auto* hinge = b->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetLimits({10.0f, -10.0f});
    auto* dist = b->gameObject()->AddComponent<DistanceJoint2D>();
    dist->SetDistance(0.0f);
    dist->SetDistance(std::nanf(""));
    hinge->SetAnchor({std::nanf(""), 0.0f});
    Steps(3);
    EXPECT_FALSE(zero->isActive());
    EXPECT_FALSE(self->isActive());
    EXPECT_TRUE(hinge->isActive());
    // A refused setter keeps the earlier value, so the hinge still has its default limits and
    // anchor and works normally.
    EXPECT_EQ(hinge->limits(), JointAngleLimits2D{});
    EXPECT_EQ(hinge->anchor(), Vector2::zero());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "zero-length"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "its own body"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "limits"));
    // One line each for the zero length, the joint to itself, the reversed limits, the zero
    // distance, the NaN distance and the NaN anchor. More are accepted.
    EXPECT_GE(cap.Count(LogLevel::Error), 6u);
}

TEST_F(JointTest, JointOnBareObjectGetsABody) {
    GameObject* go = Make("bare", {0.0f, 0.0f});
    go->AddComponent<HingeJoint2D>();
    // Checked before any step: the body is added together with the joint, not when the simulation
    // first needs it.
    EXPECT_NE(go->GetComponent<Rigidbody2D>(), nullptr);
    Steps(1);
    EXPECT_TRUE(go->GetComponent<HingeJoint2D>()->isActive());
}

}  // namespace
}  // namespace vz::testing
