/*
 * Checks which contact and trigger call-backs colliders send, to whom, how often and with what
 * data. Recorder components sit on the objects of a scene and count hooks while Steps runs the
 * world; the tests then compare the counts and the stored collisions from both sides. Wrecker
 * destroys or disables things in the middle of a call-back to show that the world survives it.
 * Tests that loop over cases reset the engine and the physics world before each one and build the
 * scene anew.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace vz::testing {
namespace {

// Counts every contact hook it receives and keeps the last collision.
class Recorder : public Component {
public:
    // Solid and trigger contacts are counted apart, so that a test can also show that the wrong
    // kind did not occur.
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    // Collisions are stored by value, because the hook only gets a reference and the tests read
    // the data after the steps are over.
    Collision2D lastEnter;
    Collision2D lastExit;
    Collider2D* lastTrigger = nullptr;
    std::function<void(const Collision2D&)> onEnter;

    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enter;
        lastEnter = c;
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stay; }
    void OnCollisionExit2D(const Collision2D& c) override {
        ++exit;
        lastExit = c;
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++triggerEnter;
        lastTrigger = other;
    }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D*) override { ++triggerExit; }
};

class ContactTest : public PhysicsTest {
protected:
    // A 20 m wide floor with its top at y = 0.
    GameObject* Floor() {
        GameObject* floor = Make("floor", {0.0f, -0.5f});
        floorCollider = floor->AddComponent<BoxCollider2D>();
        floorCollider->SetSize({20.0f, 1.0f});
        return floor;
    }
    // Null until Floor() runs, then the collider of the latest floor. After an engine reset, call
    // Floor() again before using it.
    BoxCollider2D* floorCollider = nullptr;
};

TEST_F(ContactTest, LandingReportsToBothSidesWithPointAndVelocity) {
    GameObject* floor = Floor();
    auto* floorRec = floor->AddComponent<Recorder>();
    CircleCollider2D* ballShape = nullptr;
    Rigidbody2D* ball = MakeBody<CircleCollider2D>("ball", {1.0f, 2.5f}, RigidbodyType2D::Dynamic, &ballShape);
    auto* ballRec = ball->gameObject()->AddComponent<Recorder>();
    // The ball falls 2 m in about 0.64 s, some 32 steps, which leaves enough of the 60 for it to
    // rest and collect stays.
    Steps(60);

    // Asserted, not just expected, as the lines below read the collision stored by that one enter.
    ASSERT_EQ(ballRec->enter, 1);
    ASSERT_EQ(floorRec->enter, 1);
    const Collision2D& seenByBall = ballRec->lastEnter;
    // Each receiver sees the contact from its own side: collider, gameObject and rigidbody are the
    // other party, otherCollider and otherRigidbody its own.
    EXPECT_EQ(seenByBall.collider, floorCollider);
    EXPECT_EQ(seenByBall.otherCollider, ballShape);
    EXPECT_EQ(seenByBall.gameObject, floor);
    // The floor has a collider but no body, so code that handles collisions must be ready for null
    // here.
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody, ball);
    ASSERT_GE(seenByBall.contactCount, 1);
    EXPECT_NEAR(seenByBall.GetContact(0).point.x, 1.0f, 0.02f);
    EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.0f, 0.05f);
    EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-3f) << "points from the floor to the ball";
    // Fell 2 m: about sqrt(2 g h) = 6.3 m/s downward at impact.
    EXPECT_NEAR(seenByBall.relativeVelocity.y, -std::sqrt(2.0f * 9.81f * 2.0f), 0.4f);

    const Collision2D& seenByFloor = floorRec->lastEnter;
    EXPECT_EQ(seenByFloor.collider, ballShape);
    EXPECT_EQ(seenByFloor.gameObject, ball->gameObject());
    EXPECT_EQ(seenByFloor.rigidbody, ball);
    EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, -1.0f, 1e-3f);
    // Much tighter than the check against the formula: both sides must report the same measurement
    // with the sign turned.
    EXPECT_NEAR(seenByFloor.relativeVelocity.y, -seenByBall.relativeVelocity.y, 1e-5f);

    EXPECT_GT(ballRec->stay, 10);
    EXPECT_EQ(ballRec->stay, floorRec->stay);
    EXPECT_TRUE(ballShape->IsTouching(floorCollider));
    EXPECT_TRUE(ballShape->IsTouchingLayers(LayerMask::Bit(0)));
    EXPECT_FALSE(ballShape->IsTouchingLayers(LayerMask::Bit(3)));

    // A jump out of reach ends the contact at the next step, with one exit per side.
    ball->SetPosition({1.0f, 5.0f});
    Steps(1);
    EXPECT_EQ(ballRec->exit, 1);
    EXPECT_EQ(floorRec->exit, 1);
    EXPECT_EQ(ballRec->lastExit.collider, floorCollider);
    // An exit names the colliders but carries no contact points.
    EXPECT_EQ(ballRec->lastExit.contactCount, 0);
    EXPECT_FALSE(ballShape->IsTouching(floorCollider));
}

TEST_F(ContactTest, RestingBodiesStopReportingStayWhenAsleep) {
    Floor();
    Rigidbody2D* box = MakeBody<BoxCollider2D>("box", {0.0f, 0.6f});
    auto* rec = box->gameObject()->AddComponent<Recorder>();
    Steps(200);
    // Without this assertion the unchanged stay count below could not be put down to sleep.
    ASSERT_TRUE(box->IsSleeping());
    int stays = rec->stay;
    Steps(20);
    EXPECT_EQ(rec->stay, stays);
    EXPECT_EQ(rec->exit, 0) << "sleeping is not leaving";
    box->WakeUp();
    Steps(1);
    // An awake resting body gets exactly one stay per step.
    EXPECT_EQ(rec->stay, stays + 1);
}

TEST_F(ContactTest, PassingThroughATriggerEntersAndLeavesOnce) {
    // The mover has a concave outline, so it is several Box2D shapes: events are per collider.
    struct Case {
        const char* name;
        bool concave;
    };
    for (Case c : {Case{"circle", false}, Case{"concave outline", true}}) {
        SCOPED_TRACE(c.name);
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        GameObject* zone = Make("zone", {0.0f, 0.0f});
        auto* zoneShape = zone->AddComponent<BoxCollider2D>();
        zoneShape->SetSize({2.0f, 2.0f});
        zoneShape->SetIsTrigger(true);
        auto* zoneRec = zone->AddComponent<Recorder>();

        GameObject* mover = Make("mover", {-3.0f, 0.0f});
        auto* rb = mover->AddComponent<Rigidbody2D>();
        // Without gravity the mover keeps to a straight line through the zone, as nothing here
        // would hold it up.
        rb->SetGravityScale(0.0f);
        if (c.concave) {
            auto* poly = mover->AddComponent<PolygonCollider2D>();
            poly->SetPoints({{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {0.2f, 0.4f}, {0.2f, -0.2f}, {-0.4f, -0.2f}});
            // Guards the purpose of this case: with a single shape it could not show that several
            // shapes of one collider still give one enter and one exit.
            ASSERT_GE(poly->shapeCount(), 2);
        } else {
            mover->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        }
        auto* moverRec = mover->AddComponent<Recorder>();
        rb->SetVelocity({5.0f, 0.0f});
        // The zone spans x = -1 to 1. The mover goes from -3 to 3, so it starts and ends clear of
        // it.
        Steps(60);  // 6 m: through the whole zone and out

        EXPECT_EQ(zoneRec->triggerEnter, 1);
        EXPECT_EQ(zoneRec->triggerExit, 1);
        EXPECT_EQ(moverRec->triggerEnter, 1);
        EXPECT_EQ(moverRec->triggerExit, 1);
        EXPECT_GT(moverRec->triggerStay, 0);
        EXPECT_EQ(moverRec->lastTrigger, zoneShape);
        EXPECT_EQ(zoneRec->enter + zoneRec->exit + moverRec->enter, 0) << "no solid contact with a trigger";
        EXPECT_NEAR(rb->velocity().x, 5.0f, 1e-4f) << "a trigger does not push";
    }
}

TEST_F(ContactTest, TriggerEnabledReportsItsOverlapsWithinTheFrame) {
    CircleCollider2D* insideShape = nullptr;
    Rigidbody2D* inside = MakeBody<CircleCollider2D>("inside", {0.5f, 0.0f}, RigidbodyType2D::Dynamic, &insideShape);
    insideShape->SetRadius(0.1f);
    inside->SetGravityScale(0.0f);
    auto* insideRec = inside->gameObject()->AddComponent<Recorder>();
    Steps(1);

    // A frame too short for a physics step.
    GameObject* zone = Make("zone", {0.0f, 0.0f});
    // The recorder goes on before the trigger shape, so it is in place for the first overlap.
    auto* zoneRec = zone->AddComponent<Recorder>();
    auto* zoneShape = zone->AddComponent<CircleCollider2D>();
    zoneShape->SetRadius(1.0f);
    zoneShape->SetIsTrigger(true);
    // Taken before the short frame, so that the assertion after it proves that no step ran and the
    // enters came from the frame itself.
    uint64_t steps = PhysicsWorld::Instance().stepCount();
    MainLoop::Instance().Frame(0.005);
    ASSERT_EQ(PhysicsWorld::Instance().stepCount(), steps);
    EXPECT_EQ(zoneRec->triggerEnter, 1);
    EXPECT_EQ(insideRec->triggerEnter, 1);
    EXPECT_TRUE(zoneShape->IsTouching(insideShape));

    // The steps that follow confirm it: no second enter, stays from now on.
    Steps(5);
    EXPECT_EQ(zoneRec->triggerEnter, 1);
    EXPECT_GT(zoneRec->triggerStay, 0);
    EXPECT_EQ(zoneRec->triggerExit, 0);

    // Growing it is a rebuild, not a new overlap; shrinking it away from the body ends it.
    zone->transform()->SetLocalScale({1.5f, 1.5f, 1.0f});
    Steps(2);
    EXPECT_EQ(zoneRec->triggerEnter, 1);
    EXPECT_EQ(zoneRec->triggerExit, 0);
    zone->transform()->SetLocalScale({0.1f, 0.1f, 1.0f});
    Steps(2);
    EXPECT_EQ(zoneRec->triggerExit, 1);
    EXPECT_EQ(insideRec->triggerExit, 1);
}

// Destroys something in the middle of its enter call-back.
class Wrecker : public Component {
public:
    // The ways to pull an object out from under a running call-back: the receiver or the other
    // party, a whole object or just its body, at once, by disabling, or through Destroy.
    enum class What { OwnObject, OtherObject, OtherBody, OwnColliderDisabled, OwnObjectDeferred };
    What what = What::OwnObject;
    void OnCollisionEnter2D(const Collision2D& c) override {
        switch (what) {
            // This destroys the object that owns the running component, so no member may be
            // touched afterwards; the switch just ends.
            case What::OwnObject: DestroyImmediate(gameObject()); break;
            case What::OtherObject: DestroyImmediate(c.gameObject); break;
            case What::OtherBody:
                // For a ball the other party is the floor, which has no body, so this does
                // nothing; on the floor's Wrecker it takes the ball's body.
                if (c.rigidbody) DestroyImmediate(c.rigidbody);
                break;
            // Seen from the receiver, otherCollider is its own collider.
            case What::OwnColliderDisabled: c.otherCollider->SetEnabled(false); break;
            case What::OwnObjectDeferred: Destroy(gameObject()); break;
        }
    }
};

TEST_F(ContactTest, DestroyingInsideAContactCallbackIsSafe) {
    using W = Wrecker::What;
    for (W what : {W::OwnObject, W::OtherObject, W::OtherBody, W::OwnColliderDisabled, W::OwnObjectDeferred}) {
        SCOPED_TRACE(static_cast<int>(what));
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        GameObject* floor = Floor();
        // Handles, not raw pointers, since these objects may be gone after the steps; a handle
        // then tests as false.
        Handle<Recorder> floorRec = floor->AddComponent<Recorder>();
        std::vector<Handle<Rigidbody2D>> balls;
        // Several land in the same step.
        for (int i = 0; i < 4; ++i) {
            // Spacing of 1.2 with a radius of 0.5 keeps the balls from touching each other, and
            // equal heights make them land together.
            Rigidbody2D* ball = MakeBody<CircleCollider2D>("ball", {static_cast<float>(i) * 1.2f, 0.55f});
            ball->gameObject()->AddComponent<Wrecker>()->what = what;
            ball->gameObject()->AddComponent<Recorder>();
            balls.push_back(ball);
        }
        // The floor wrecks the other side too, after the balls had their go.
        floor->AddComponent<Wrecker>()->what = what == W::OwnObject ? W::OtherObject : W::OtherBody;
        Steps(30);
        if (floorRec) {
            EXPECT_GE(floorRec->enter, 1);
        }
        int survivors = 0;
        // Counts bodies, not objects: a ball that lost only its Rigidbody2D is no survivor either.
        for (auto& b : balls) survivors += b ? 1 : 0;
        if (what == W::OwnObject || what == W::OwnObjectDeferred) {
            EXPECT_EQ(survivors, 0);
        }
        if (what == W::OtherObject) {
            EXPECT_FALSE(floorRec) << "the first ball took the floor away";
        }
        Steps(30);  // the world keeps going over whatever is left
        // The result is dropped on purpose. The query only has to run over the remaining shapes.
        Vector2 probe{0.0f, 0.0f};
        (void)Physics2D::OverlapCircleAll(probe, 5.0f);
    }
}

TEST_F(ContactTest, CollisionMatrixDecidesWhoCollides) {
    struct Case {
        const char* name;
        bool ignoreBeforeLanding;
        bool ignoreWhileResting;
        bool restsOnFloor;
    };
    const Case cases[] = {
        {"default matrix", false, false, true},
        {"pair ignored", true, false, false},
        {"ignored while resting", false, true, false},
    };
    const int ballLayer = 8, floorLayer = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must also restore the layer matrix: the second case ignores this pair, and the
        // third expects it to collide at first.
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        GameObject* floor = Floor();
        floor->SetLayer(floorLayer);
        Rigidbody2D* ball = MakeBody<CircleCollider2D>("ball", {0.0f, 1.0f});
        ball->gameObject()->SetLayer(ballLayer);
        auto* rec = ball->gameObject()->AddComponent<Recorder>();
        if (c.ignoreBeforeLanding) Physics2D::IgnoreLayerCollision(ballLayer, floorLayer);
        // Asked with the layers swapped, to show that the setting holds for both orders.
        EXPECT_EQ(Physics2D::GetIgnoreLayerCollision(floorLayer, ballLayer), c.ignoreBeforeLanding);
        Steps(50);
        if (c.ignoreWhileResting) {
            ASSERT_EQ(rec->enter, 1);
            Physics2D::SetLayerCollision(ballLayer, floorLayer, false);
            // The ball may have gone to sleep on the floor, and a sleeping body would hang there
            // instead of falling through.
            ball->WakeUp();
            Steps(30);
            EXPECT_EQ(rec->exit, 1);
        }
        // A ball held by the floor rests at y = 0.5; one that falls through is far below 0 by now.
        EXPECT_EQ(ball->position().y > 0.0f, c.restsOnFloor);
        EXPECT_EQ(rec->enter, c.ignoreBeforeLanding ? 0 : 1);
        // Other layers are untouched by the change.
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(ballLayer, 0));
        EXPECT_EQ(Physics2D::GetLayerCollisionMask(0), LayerMask::Everything);
    }
}

TEST_F(ContactTest, ChildColliderReportsToItsBodyObjectToo) {
    Floor();
    GameObject* car = Make("car", {0.0f, 1.0f});
    auto* rb = car->AddComponent<Rigidbody2D>();
    auto* carRec = car->AddComponent<Recorder>();
    GameObject* bumper = GameObject::Create("bumper", car->transform());
    bumper->transform()->SetLocalPosition({0.5f, -0.2f, 0.0f});
    auto* bumperShape = bumper->AddComponent<BoxCollider2D>();
    bumperShape->SetSize({0.4f, 0.4f});
    auto* bumperRec = bumper->AddComponent<Recorder>();
    EXPECT_EQ(bumperShape->attachedRigidbody(), rb);
    Steps(60);
    EXPECT_EQ(bumperRec->enter, 1);
    EXPECT_EQ(carRec->enter, 1);
    // The car has no collider of its own, so the event names the child's shape as its side.
    EXPECT_EQ(carRec->lastEnter.otherCollider, bumperShape);
    // Resting on the bumper: the body sits 0.2 + 0.2 above the floor, offset shape and all.
    EXPECT_NEAR(car->transform()->position().y, 0.4f, 0.02f);
    // The bumper is 0.4 high and centred 0.2 below the car, so its lower side meets the floor's
    // top when the car is at 0.4.
    EXPECT_NEAR(bumperShape->bounds().yMin(), 0.0f, 0.02f);
}

}  // namespace
}  // namespace vz::testing
