/*
 * Checks how a Rigidbody2D and its object's transform follow each other, and how body type, mass,
 * sleep, drag and attached colliders behave over fixed steps. A test builds objects through the
 * fixture, advances the world with Steps, then reads the body, the transform or an overlap query.
 * Simulated motion flows from body to transform, while a transform changed by code is taken over
 * by the body at the next step. The expected numbers rest on a step of 0.02 s, a downward gravity
 * of 9.81 and Box2D's integration.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace vz::testing {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, SimulatedPoseIsWrittenBackAndKeepsDepth) {
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("box", {0.0f, 10.0f});
    // The 2D body has no depth, so the z set here must survive when the simulated x, y and
    // rotation are written back.
    rb->transform()->SetLocalPosition({0.0f, 10.0f, -3.0f});
    rb->SetAngularVelocity(90.0f);
    // 25 steps are 0.5 s. Box2D updates velocity before position, so the fall is 9.81 * 0.02 *
    // 0.02 * (25 * 26 / 2), about 1.28, which leaves y near 8.72.
    Steps(25);
    Vector3 p = rb->transform()->position();
    EXPECT_LT(p.y, 9.0f);
    EXPECT_FLOAT_EQ(p.x, rb->position().x);
    EXPECT_FLOAT_EQ(p.y, rb->position().y);
    EXPECT_FLOAT_EQ(p.z, -3.0f);
    // The body's rotation may be negative while the transform reports 0 to 360, so both are
    // brought into one range: -10 becomes 350.
    EXPECT_NEAR(rb->transform()->eulerAngles().z, std::fmod(rb->rotation() + 360.0f, 360.0f), 1e-3f);
}

TEST_F(BodyTest, TransformMovedByCodeTeleportsTheBody) {
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("box", {0.0f, 0.0f});
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({1.0f, 0.0f});
    Steps(5);
    rb->transform()->SetPosition({20.0f, 5.0f, 0.0f});
    rb->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    // The step first takes over the new pose and then integrates, hence x = 20 + 1 * 0.02 = 20.02.
    // With gravity off, y stays at 5.
    Steps(1);
    EXPECT_NEAR(rb->position().x, 20.02f, 1e-4f) << "teleported, then one step at 1 m/s";
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(BodyTest, MovingAParentObjectCarriesItsChildBodies) {
    GameObject* group = Make("group", {0.0f, 0.0f});
    GameObject* child = GameObject::Create("child", group->transform());
    child->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    auto* rb = child->AddComponent<Rigidbody2D>();
    rb->SetBodyType(RigidbodyType2D::Kinematic);
    Steps(1);
    // The child's own local position does not change here, so its body has to notice a move made
    // further up the hierarchy: 10 + 1 = 11.
    group->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 11.0f, 1e-5f);
}

TEST_F(BodyTest, NestedBodiesWriteParentsFirst) {
    // Created child first so that creation order and hierarchy order disagree.
    GameObject* parent = Make("parent", {0.0f, 0.0f});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({2.0f, 0.0f, 0.0f});
    // The child's body is added before the parent's. If poses were written back in that order,
    // moving the parent afterwards would drag the child's transform away from its body.
    auto* childBody = child->AddComponent<Rigidbody2D>();
    child->AddComponent<CircleCollider2D>();
    auto* parentBody = parent->AddComponent<Rigidbody2D>();
    parent->AddComponent<CircleCollider2D>();
    parentBody->SetGravityScale(2.0f);  // the two fall apart
    // In 30 steps the child falls about 9.81 * 0.0004 * 465 = 1.82 and the parent twice that, well
    // past the gap of 0.5 asked for below.
    Steps(30);
    Vector3 cp = child->transform()->position();
    EXPECT_NEAR(cp.x, childBody->position().x, 1e-4f);
    EXPECT_NEAR(cp.y, childBody->position().y, 1e-4f);
    EXPECT_LT(parentBody->position().y, childBody->position().y - 0.5f);
}

TEST_F(BodyTest, SwitchingTypeStopsTheBody) {
    struct Case {
        RigidbodyType2D from, to;
    };
    const Case cases[] = {{RigidbodyType2D::Dynamic, RigidbodyType2D::Kinematic},
                          {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic},
                          {RigidbodyType2D::Dynamic, RigidbodyType2D::Static}};
    for (const Case& c : cases) {
        // Packs the case into one number for failure messages: from times ten, plus to.
        SCOPED_TRACE(static_cast<int>(c.from) * 10 + static_cast<int>(c.to));
        // Without a reset the box of the previous case would still be in the world near the place
        // where the next one is made.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        Rigidbody2D* rb = MakeBody<BoxCollider2D>("box", {0.0f, 0.0f}, c.from);
        rb->SetVelocity({3.0f, 4.0f});
        rb->SetAngularVelocity(45.0f);
        Steps(2);
        rb->SetBodyType(c.to);
        // Both velocities must read zero straight after the switch, with no step in between.
        EXPECT_EQ(rb->velocity(), Vector2::zero());
        EXPECT_EQ(rb->angularVelocity(), 0.0f);
        EXPECT_EQ(rb->bodyType(), c.to);
        Vector2 at = rb->position();
        Steps(10);
        if (c.to != RigidbodyType2D::Dynamic) {
            EXPECT_EQ(rb->position(), at);
        } else {
            EXPECT_LT(rb->position().y, at.y) << "falls again once dynamic";
        }
    }
}

TEST_F(BodyTest, MassIsExplicitUnlessAutomatic) {
    BoxCollider2D* box = nullptr;
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("box", {0.0f, 0.0f}, RigidbodyType2D::Dynamic, &box);
    box->SetSize({2.0f, 2.0f});
    EXPECT_FLOAT_EQ(rb->mass(), 1.0f) << "the default mass does not follow the collider";
    rb->SetMass(5.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 5.0f);
    // A solid box has inertia m * (w * w + h * h) / 12, here 5 * 8 / 12, about 3.33.
    EXPECT_NEAR(rb->inertia(), 5.0f * (4.0f + 4.0f) / 12.0f, 1e-4f) << "spread like the box";
    box->SetSize({4.0f, 4.0f});
    EXPECT_FLOAT_EQ(rb->mass(), 5.0f) << "kept when the shape changes";
    rb->SetUseAutoMass(true);
    // The explicit 5 no longer counts: the area is 4 * 4 = 16, and the halved density below brings
    // the mass to 8.
    EXPECT_FLOAT_EQ(rb->mass(), 16.0f) << "density 1 times area";
    box->SetDensity(0.5f);
    EXPECT_FLOAT_EQ(rb->mass(), 8.0f);

    LogCapture cap;
    // Zero and NaN are each refused with an error of their own. The capture starts after the valid
    // calls, so the count covers just these two.
    rb->SetMass(0.0f);
    rb->SetMass(std::nanf(""));
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
}

TEST_F(BodyTest, BodyWithoutCollidersHasMassAndTurns) {
    GameObject* go = Make("bare", {0.0f, 0.0f});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetMass(2.0f);
    rb->SetGravityScale(0.0f);
    EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
    // Without a shape there is nothing to derive inertia from, yet it has to be above zero for the
    // torque below to turn the body.
    EXPECT_GT(rb->inertia(), 0.0f);
    EXPECT_LT(rb->inertia(), 0.1f);
    rb->AddTorque(0.01f, ForceMode2D::Impulse);
    // An impulse changes velocity by impulse / mass, here 2 / 2 = 1, whatever the step length.
    rb->AddForce({2.0f, 0.0f}, ForceMode2D::Impulse);
    Steps(1);
    EXPECT_GT(rb->angularVelocity(), 0.0f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodyTest, SleepModes) {
    // Start asleep: set up on an inactive object, as templates are.
    GameObject* go = Make("sleeper", {0.0f, 5.0f});
    go->SetActive(false);
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
    go->AddComponent<CircleCollider2D>();
    go->SetActive(true);
    Steps(10);
    EXPECT_TRUE(rb->IsSleeping());
    // Gravity does not act on a sleeping body, so the height is unchanged until WakeUp.
    EXPECT_FLOAT_EQ(rb->position().y, 5.0f);
    rb->WakeUp();
    Steps(10);
    EXPECT_LT(rb->position().y, 5.0f);
    // The same set right after AddComponent on an active object.
    Rigidbody2D* late = MakeBody<CircleCollider2D>("late", {10.0f, 5.0f});
    late->SetSleepMode(RigidbodySleepMode2D::StartAsleep);
    Steps(10);
    EXPECT_TRUE(late->IsSleeping());
    EXPECT_FLOAT_EQ(late->position().y, 5.0f);

    // Resting bodies fall asleep unless told never to.
    GameObject* ground = Make("ground", {0.0f, -1.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({20.0f, 1.0f});
    Rigidbody2D* napper = MakeBody<BoxCollider2D>("napper", {-2.0f, 0.0f});
    // The two boxes stand 4 apart because Box2D puts touching bodies to sleep as a group; in
    // contact, the one that stays awake would keep the other awake.
    Rigidbody2D* insomniac = MakeBody<BoxCollider2D>("insomniac", {2.0f, 0.0f});
    insomniac->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    // 200 steps are 4 s, which leaves time to settle and then to lie still for the half second
    // Box2D wants before sleep.
    Steps(200);
    EXPECT_TRUE(napper->IsSleeping());
    EXPECT_TRUE(insomniac->IsAwake());
}

TEST_F(BodyTest, KinematicMovePositionGetsThereInOneStepAndStops) {
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("platform", {0.0f, 0.0f}, RigidbodyType2D::Kinematic);
    Rigidbody2D* rider = MakeBody<BoxCollider2D>("rider", {3.0f, 0.0f});
    rider->SetGravityScale(0.0f);
    // Covering 2 units in one step of 0.02 s takes a speed of 100, and none of it may be left once
    // the step is over.
    rb->MovePosition({2.0f, 0.0f});
    Steps(1);
    EXPECT_NEAR(rb->position().x, 2.0f, 1e-5f);
    EXPECT_EQ(rb->velocity(), Vector2::zero());
    // The target is the spot where the rider was placed. The rider has no gravity, so passing 3.5
    // has to come from the platform's push.
    rb->MovePosition({3.0f, 0.0f});
    Steps(1);
    EXPECT_GT(rider->position().x, 3.5f) << "moved through the step, so it pushed what was in the way";
}

TEST_F(BodyTest, ColliderMovesToABodyAddedLaterAndBack) {
    // A bridge anchor: a collider in building mode, a body only while simulating.
    GameObject* go = Make("anchor", {0.0f, 0.0f});
    auto* circle = go->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    // The query finds the collider before any step has run.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), circle);
    auto* rb = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->attachedRigidbody(), rb);
    EXPECT_EQ(rb->attachedColliderCount(), 1);
    // Ten steps give a fall of about 9.81 * 0.0004 * 55 = 0.22, enough to pass the 0.1 checked
    // next.
    Steps(10);
    EXPECT_LT(go->transform()->position().y, -0.1f);
    // The collider outlives its body: it must lose the link at once, stay where the fall ended and
    // still be found there by queries.
    DestroyImmediate(rb);
    EXPECT_EQ(circle->attachedRigidbody(), nullptr);
    Vector3 at = go->transform()->position();
    Steps(10);
    EXPECT_EQ(go->transform()->position(), at);
    EXPECT_EQ(Physics2D::OverlapPoint(at.xy()), circle);
}

TEST_F(BodyTest, StaticColliderFollowsItsTransformAndWakesWhatRestsOnIt) {
    GameObject* floor = Make("floor", {0.0f, 0.0f});
    floor->AddComponent<BoxCollider2D>()->SetSize({4.0f, 1.0f});
    Rigidbody2D* box = MakeBody<BoxCollider2D>("box", {0.0f, 1.0f});
    Steps(150);
    // The box has to be asleep here, or the fall below would not show that moving the floor wakes
    // it.
    ASSERT_TRUE(box->IsSleeping());
    float rest = box->position().y;
    floor->transform()->SetPosition({0.0f, -2.0f, 0.0f});
    // 40 steps allow a free fall of about 9.81 * 0.0004 * 820 = 3.2, so there is time to come down
    // the 2 units to the lowered floor.
    Steps(40);
    EXPECT_LT(box->position().y, rest - 1.5f);
    // The floor now spans y from -2.5 to -1.5, so finding it at the origin would mean its old
    // shape had stayed behind.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, LayerMask::Bit(0)), nullptr);
}

TEST_F(BodyTest, NonFiniteInputIsRefused) {
    LogCapture cap;
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("box", {1.0f, 2.0f});
    rb->SetGravityScale(0.0f);
    Steps(1);
    float nan = std::nanf(""), inf = INFINITY;
    rb->transform()->SetPosition({nan, 0.0f, 0.0f});
    // The bad transform is met when the step takes over poses; the body keeps its last good one.
    Steps(1);
    EXPECT_EQ(rb->position(), (Vector2{1.0f, 2.0f}));
    rb->SetVelocity({inf, 0.0f});
    rb->AddForce({nan, nan});
    rb->SetPosition({inf, 0.0f});
    rb->MovePosition({nan, 0.0f});
    rb->SetDrag(-1.0f);
    Steps(2);
    EXPECT_EQ(rb->position(), (Vector2{1.0f, 2.0f}));
    EXPECT_EQ(rb->velocity(), Vector2::zero());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "non-finite pose"));
    // Six refusals are expected: the pose, velocity, force, position, move target and negative
    // drag. The check is a lower bound because the transform stays bad over further steps and may
    // be reported again.
    EXPECT_GE(cap.Count(LogLevel::Error), 6u);

    // Once the transform is sane again the body follows it.
    rb->transform()->SetPosition({3.0f, 3.0f, 0.0f});
    Steps(1);
    EXPECT_EQ(rb->position(), (Vector2{3.0f, 3.0f}));
}

TEST_F(BodyTest, DragSlowsTheBody) {
    Rigidbody2D* free = MakeBody<CircleCollider2D>("free", {0.0f, 0.0f});
    Rigidbody2D* dragged = MakeBody<CircleCollider2D>("dragged", {0.0f, 5.0f});
    for (Rigidbody2D* rb : {free, dragged}) {
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({10.0f, 0.0f});
        rb->SetAngularVelocity(100.0f);
    }
    dragged->SetDrag(2.0f);
    dragged->SetAngularDrag(2.0f);
    // With drag 2 and a step of 0.02 s, each step divides the velocity by 1 + 2 * 0.02 = 1.04.
    // After 50 steps 10 has dropped to about 1.41.
    Steps(50);
    EXPECT_NEAR(free->velocity().x, 10.0f, 1e-4f);
    // Box2D's damping: v /= 1 + c dt each step.
    EXPECT_NEAR(dragged->velocity().x, 10.0f * std::pow(1.0f / 1.04f, 50.0f), 0.01f);
    // Compared with the free body instead of the starting 100, so a small default angular drag
    // would not upset the check.
    EXPECT_LT(dragged->angularVelocity(), free->angularVelocity() * 0.5f);
}

}  // namespace
}  // namespace vz::testing

namespace vz::testing {
namespace {

TEST_F(BodyTest, EngineResetStartsAFreshWorld) {
    MakeBody<BoxCollider2D>("box", {0.0f, 0.0f});
    // Changes a layer pair and the gravity, and the steps below raise the step count, so that the
    // reset has something to undo in each.
    Physics2D::IgnoreLayerCollision(3, 4);
    Physics2D::SetGravity({0.0f, -1.0f});
    Steps(2);
    MainLoop::ResetEngine();
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Physics2D::gravity(), (Vector2{0.0f, -9.81f}));
    // The first box started at the origin and fell for just two steps, so it would still be found
    // here if it had outlived the reset.
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), nullptr);
    EXPECT_EQ(PhysicsWorld::Instance().stepCount(), 0u);
    // And it runs on as before.
    Rigidbody2D* rb = MakeBody<BoxCollider2D>("again", {0.0f, 0.0f});
    Steps(5);
    EXPECT_LT(rb->position().y, 0.0f);
}

}  // namespace
}  // namespace vz::testing
