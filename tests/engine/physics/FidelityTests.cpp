/*
 * Runs one scene twice, once on bare Box2D and once through the engine, and demands equal floats
 * from both. Each run records two vectors per body, position and then angle with angular velocity,
 * in the order the bodies were made: eight anchors, flap, box. The solver's order follows the
 * order of creation, so a body or joint added, dropped or moved in one builder needs the same
 * change in the other. The raw run has its own local world, while the engine run relies on the
 * state the fixture has just reset.
 */
#include <box2d/box2d.h>

#include <vector>

#include "PhysicsFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"

namespace vz::testing {
namespace {

// A short bridge of anchors and rigid distance joints, a hinged flap and a box dropped on the deck.
// Built the same way straight on Box2D and through the engine, the two must move identically:
// nothing the engine does around the step (syncing transforms, writing poses back, reading
// reaction forces, delivering contacts) may disturb the simulation.
constexpr int kAnchors = 8;
constexpr float kRadius = 0.3f;

float AnchorX(int i) { return static_cast<float>(i) * 1.5f; }
// Only the two end anchors are static; the six between them hang on the joints.
bool Fixed(int i) { return i == 0 || i == kAnchors - 1; }

std::vector<b2Vec2> RunRaw(int steps) {
    b2World world(b2Vec2(0.0f, -9.81f));
    std::vector<b2Body*> bodies;
    // Scales the inertia by the same ratio as the mass, as if only the density had changed: a
    // circle of radius 0.3 at density 1 weighs about 0.283, so a target of 2 multiplies both by
    // about 7.07. It reads the body's fixture, so it must run after CreateFixture, which would
    // also recompute the mass and undo an earlier setting.
    auto spread = [](b2Body* b, float mass) {
        if (b->GetType() != b2_dynamicBody) return;
        b2MassData md;
        b->GetFixtureList()->GetMassData(&md);
        md.I *= mass / md.mass;
        md.mass = mass;
        b->SetMassData(&md);
    };
    for (int i = 0; i < kAnchors; ++i) {
        b2BodyDef bd;
        bd.type = Fixed(i) ? b2_staticBody : b2_dynamicBody;
        bd.position.Set(AnchorX(i), 0.0f);
        // The engine run sets neither damping nor friction, so the values here have to equal the
        // ones it uses by default.
        bd.angularDamping = 0.05f;
        b2Body* b = world.CreateBody(&bd);
        b2CircleShape c;
        c.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.0f;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
        spread(b, 2.0f);
        bodies.push_back(b);
    }
    b2BodyDef flapDef;
    flapDef.type = b2_dynamicBody;
    flapDef.position.Set(3.0f, 3.0f);
    flapDef.angularDamping = 0.05f;
    b2Body* flap = world.CreateBody(&flapDef);
    b2PolygonShape flapShape;
    // SetAsBox takes half extents, so this is the 2 x 0.2 flap of the engine run.
    flapShape.SetAsBox(1.0f, 0.1f);
    b2FixtureDef ff;
    ff.shape = &flapShape;
    ff.density = 1.0f;
    ff.friction = 0.4f;
    flap->CreateFixture(&ff);
    spread(flap, 1.0f);
    bodies.push_back(flap);
    b2BodyDef boxDef = flapDef;
    boxDef.position.Set(5.0f, 2.0f);
    b2Body* box = world.CreateBody(&boxDef);
    b2PolygonShape boxShape;
    boxShape.SetAsBox(0.5f, 0.5f);
    // Only the shape changes; density and friction carry over from the flap.
    ff.shape = &boxShape;
    box->CreateFixture(&ff);
    spread(box, 5.0f);
    bodies.push_back(box);

    for (int i = 0; i + 1 < kAnchors; ++i) {
        b2DistanceJointDef jd;
        jd.bodyA = bodies[static_cast<size_t>(i)];
        jd.bodyB = bodies[static_cast<size_t>(i) + 1];
        jd.localAnchorA.SetZero();
        jd.localAnchorB.SetZero();
        // Equal minimum and maximum lengths make the joint rigid, at the 1.5 m spacing of AnchorX.
        jd.length = jd.minLength = jd.maxLength = 1.5f;
        world.CreateJoint(&jd);
    }
    b2BodyDef groundDef;
    b2RevoluteJointDef hd;
    hd.bodyA = world.CreateBody(&groundDef);
    hd.bodyB = flap;
    // The ground body sits at the origin, so this is a world position: the flap's left end, 3 - 1
    // = 2.
    hd.localAnchorA.Set(2.0f, 3.0f);
    hd.localAnchorB.Set(-1.0f, 0.0f);
    world.CreateJoint(&hd);

    for (int s = 0; s < steps; ++s) world.Step(0.02f, 8, 3);
    std::vector<b2Vec2> out;
    for (b2Body* b : bodies) {
        out.push_back(b->GetPosition());
        out.push_back(b2Vec2(b->GetAngle() * Mathf::Rad2Deg, b->GetAngularVelocity() * Mathf::Rad2Deg));
    }
    return out;
}

// Asks its joint for the reaction force at every fixed update, so the run also shows that reading
// forces leaves the motion alone. The joint must be set before the first frame, since FixedUpdate
// dereferences it.
class Reader : public Component {
public:
    Joint2D* joint = nullptr;
    float sum = 0.0f;
    void FixedUpdate() override { sum += joint->reactionForce().magnitude(); }
};

std::vector<b2Vec2> RunEngine(int steps) {
    std::vector<Rigidbody2D*> bodies;
    GameObject* group = GameObject::Create("bridge");
    for (int i = 0; i < kAnchors; ++i) {
        GameObject* go = GameObject::Create("anchor", group->transform());
        go->transform()->SetPosition({AnchorX(i), 0.0f, 0.0f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetBodyType(Fixed(i) ? RigidbodyType2D::Static : RigidbodyType2D::Dynamic);
        rb->SetMass(2.0f);
        go->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
        bodies.push_back(rb);
    }
    auto addBox = [&](const char* name, Vector2 at, Vector2 size, float mass) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->SetMass(mass);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        bodies.push_back(rb);
        return rb;
    };
    Rigidbody2D* flap = addBox("flap", {3.0f, 3.0f}, {2.0f, 0.2f}, 1.0f);
    addBox("box", {5.0f, 2.0f}, {1.0f, 1.0f}, 5.0f);
    for (int i = 0; i + 1 < kAnchors; ++i) {
        auto* j = bodies[static_cast<size_t>(i)]->gameObject()->AddComponent<DistanceJoint2D>();
        j->SetConnectedBody(bodies[static_cast<size_t>(i) + 1]);
        GameObject::Create("piece", group->transform())->AddComponent<Reader>()->joint = j;
    }
    auto* hinge = flap->gameObject()->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1.0f, 0.0f});

    // Brings the new objects into the loop without adding time, so the frames below account for
    // all the steps compared.
    MainLoop::Instance().Frame(0.0);
    for (int s = 0; s < steps; ++s) MainLoop::Instance().Frame(0.02);
    std::vector<b2Vec2> out;
    for (Rigidbody2D* rb : bodies) {
        out.push_back(b2Vec2(rb->position().x, rb->position().y));
        out.push_back(b2Vec2(rb->rotation(), rb->angularVelocity()));
    }
    return out;
}

using FidelityTest = PhysicsTest;

TEST_F(FidelityTest, EngineWorldMovesExactlyLikeTheSameRawBox2DWorld) {
    std::vector<b2Vec2> raw = RunRaw(400);
    std::vector<b2Vec2> engine = RunEngine(400);
    ASSERT_EQ(raw.size(), engine.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // No tolerance: a single different rounding that survives the 400 steps is enough to fail.
        EXPECT_EQ(raw[i].x, engine[i].x) << "value " << i;
        EXPECT_EQ(raw[i].y, engine[i].y) << "value " << i;
    }
    // The box landed on the deck and the flap swung: the comparison is not of two worlds at rest.
    EXPECT_LT(raw[2 * kAnchors + 2].y, 1.0f);
    // Entry 2 * kAnchors is the flap's position, which starts at 3.0; two entries further on is
    // the box's, which starts at 2.0.
    EXPECT_LT(raw[2 * kAnchors].y, 2.9f);
}

}  // namespace
}  // namespace vz::testing
