#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/time/MainLoop.h"

// The same bridge built twice: straight on Box2D, and through the engine's components. A Warren truss
// of N wood pieces (distance joints between anchor bodies) hanging under its deck anchors, fixed at
// both ends and on a pier every ten panels, with a car-sized box driving back and forth across the
// deck. After every step each piece's reaction force is read, as the game reads its stress. Both
// worlds are built in the same order with the same numbers, so they simulate the same motion.

namespace {

constexpr float kStep = 0.02f;
constexpr float kPanel = 2.0f;
constexpr float kHeight = 1.5f;
constexpr float kAnchorRadius = 0.4f;
constexpr float kAnchorMass = 1.0f;
constexpr float kCarMass = 50.0f;
const b2Vec2 kCarSize{4.0f, 1.5f};
constexpr float kCarSpeed = 8.0f;
constexpr int kPierEvery = 10;
constexpr int kAnchorLayer = 8;
constexpr int kVehicleLayer = 9;

struct Layout {
    struct Node {
        float x, y;
        bool fixed;
    };
    std::vector<Node> nodes;
    std::vector<std::pair<int, int>> pieces;
    float length = 0.0f;
};

// Four pieces a panel (deck, two diagonals, lower chord), trimmed to exactly n.
Layout MakeLayout(int n) {
    Layout l;
    int panels = (n + 3) / 4;
    for (int i = 0; i <= panels; ++i)
        l.nodes.push_back({static_cast<float>(i) * kPanel, 0.0f, i == 0 || i == panels || i % kPierEvery == 0});
    int lower0 = static_cast<int>(l.nodes.size());
    for (int i = 0; i < panels; ++i) l.nodes.push_back({(static_cast<float>(i) + 0.5f) * kPanel, -kHeight, false});
    for (int i = 0; i < panels && static_cast<int>(l.pieces.size()) < n; ++i) {
        l.pieces.push_back({i, i + 1});
        l.pieces.push_back({i, lower0 + i});
        l.pieces.push_back({lower0 + i, i + 1});
        if (i + 1 < panels) l.pieces.push_back({lower0 + i, lower0 + i + 1});
    }
    l.pieces.resize(static_cast<size_t>(n), l.pieces.back());
    l.length = static_cast<float>(panels) * kPanel;
    return l;
}

// A given mass spread like the body's shapes, as a game sets masses.
void SetMass(b2Body* body, float mass) {
    if (body->GetType() != b2_dynamicBody) return;
    b2MassData md;
    body->GetFixtureList()->GetMassData(&md);
    md.I *= mass / md.mass;
    md.mass = mass;
    body->SetMassData(&md);
}

float CarVelocity(float x, float current, float length) {
    if (x > length - 4.0f) return -kCarSpeed;
    if (x < 4.0f) return kCarSpeed;
    return current < 0.0f ? -kCarSpeed : kCarSpeed;
}

void BM_RawBox2DBridge(benchmark::State& state) {
    Layout layout = MakeLayout(static_cast<int>(state.range(0)));
    b2World world(b2Vec2(0.0f, -9.81f));
    world.SetAllowSleeping(true);
    std::vector<b2Body*> anchors;
    for (const auto& node : layout.nodes) {
        b2BodyDef bd;
        bd.type = node.fixed ? b2_staticBody : b2_dynamicBody;
        bd.position.Set(node.x, node.y);
        bd.angularDamping = 0.05f;
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape circle;
        circle.m_radius = kAnchorRadius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1.0f;
        fd.friction = 0.4f;  // the engine's default material
        fd.filter.categoryBits = 0x2;
        fd.filter.maskBits = 0x4;  // anchors meet vehicles only
        body->CreateFixture(&fd);
        SetMass(body, kAnchorMass);
        anchors.push_back(body);
    }
    std::vector<b2Joint*> joints;
    for (auto [a, b] : layout.pieces) {
        b2DistanceJointDef jd;
        jd.bodyA = anchors[static_cast<size_t>(a)];
        jd.bodyB = anchors[static_cast<size_t>(b)];
        jd.localAnchorA.SetZero();
        jd.localAnchorB.SetZero();
        jd.length = jd.minLength = jd.maxLength = b2Distance(jd.bodyA->GetPosition(), jd.bodyB->GetPosition());
        joints.push_back(world.CreateJoint(&jd));
    }
    b2BodyDef cd;
    cd.type = b2_dynamicBody;
    cd.position.Set(6.0f, kAnchorRadius + 0.5f * kCarSize.y + 0.05f);
    cd.angularDamping = 0.05f;
    cd.fixedRotation = true;  // it shuttles for as long as the benchmark runs, so it must not tip over
    b2Body* car = world.CreateBody(&cd);
    b2PolygonShape box;
    box.SetAsBox(0.5f * kCarSize.x, 0.5f * kCarSize.y);
    b2FixtureDef cf;
    cf.shape = &box;
    cf.density = 1.0f;
    cf.friction = 0.4f;
    cf.filter.categoryBits = 0x4;
    car->CreateFixture(&cf);
    SetMass(car, kCarMass);

    const float inv = 1.0f / kStep;
    for (auto _ : state) {
        b2Vec2 v = car->GetLinearVelocity();
        car->SetLinearVelocity(b2Vec2(CarVelocity(car->GetPosition().x, v.x, layout.length), v.y));
        world.Step(kStep, 8, 3);
        float stress = 0.0f;
        for (b2Joint* j : joints) stress += j->GetReactionForce(inv).Length();
        benchmark::DoNotOptimize(stress);
    }
    state.counters["bodies"] = static_cast<double>(world.GetBodyCount());
}

// A wood piece: its own object, measuring the joint on its first anchor every physics step.
class WoodPiece : public vz::Component {
public:
    vz::DistanceJoint2D* joint = nullptr;
    float stress = 0.0f;
    void FixedUpdate() override { stress = joint->reactionForce().magnitude(); }
};

class Driver : public vz::Component {
public:
    float length = 0.0f;
    vz::Rigidbody2D* body = nullptr;
    int contacts = 0;
    void FixedUpdate() override {
        vz::Vector2 v = body->velocity();
        body->SetVelocity({CarVelocity(body->position().x, v.x, length), v.y});
    }
    void OnCollisionEnter2D(const vz::Collision2D&) override { ++contacts; }
};

Driver* BuildEngineBridge(int n) {
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
    Layout layout = MakeLayout(n);
    for (int a = 0; a < 32; ++a) vz::Physics2D::SetLayerCollision(kAnchorLayer, a, a == kVehicleLayer);

    // The player's group object holds the bridge, as in the game.
    vz::GameObject* group = vz::GameObject::Create("Bridge");
    std::vector<vz::Rigidbody2D*> anchors;
    for (const auto& node : layout.nodes) {
        vz::GameObject* go = vz::GameObject::Create("Anchor", group->transform());
        go->SetLayer(kAnchorLayer);
        go->transform()->SetPosition({node.x, node.y, 0.0f});
        auto* rb = go->AddComponent<vz::Rigidbody2D>();
        rb->SetBodyType(node.fixed ? vz::RigidbodyType2D::Static : vz::RigidbodyType2D::Dynamic);
        rb->SetMass(kAnchorMass);
        go->AddComponent<vz::CircleCollider2D>()->SetRadius(kAnchorRadius);
        anchors.push_back(rb);
    }
    for (auto [a, b] : layout.pieces) {
        vz::GameObject* piece = vz::GameObject::Create("Segment", group->transform());
        auto* joint = anchors[static_cast<size_t>(a)]->gameObject()->AddComponent<vz::DistanceJoint2D>();
        joint->SetConnectedBody(anchors[static_cast<size_t>(b)]);
        piece->AddComponent<WoodPiece>()->joint = joint;
    }
    vz::GameObject* car = vz::GameObject::Create("Car");
    car->SetLayer(kVehicleLayer);
    car->transform()->SetPosition({6.0f, kAnchorRadius + 0.5f * kCarSize.y + 0.05f, 0.0f});
    auto* carBody = car->AddComponent<vz::Rigidbody2D>();
    carBody->SetMass(kCarMass);
    carBody->SetFreezeRotation(true);
    car->AddComponent<vz::BoxCollider2D>()->SetSize({kCarSize.x, kCarSize.y});
    auto* driver = car->AddComponent<Driver>();
    driver->length = layout.length;
    driver->body = carBody;
    return driver;
}

void BM_EngineBridge(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    Driver* driver = BuildEngineBridge(static_cast<int>(state.range(0)));
    // Start and the first shape builds happen in a frame without a step, as before a run.
    vz::MainLoop::Instance().Frame(0.0);
    auto& runtime = vz::ObjectRuntime::Instance();
    auto& physics = vz::PhysicsWorld::Instance();
    // One physics step as the main loop runs it: every component's FixedUpdate, then the world's step.
    for (auto _ : state) {
        runtime.CallFixedUpdate();
        physics.FixedStep(kStep);
    }
    state.counters["contacts"] = static_cast<double>(driver->contacts);

    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
}

// The same world driven by whole frames of 0.02 s (one step each): what a running game pays, with
// the frame's Update and LateUpdate passes over every component on top of the step.
void BM_EngineBridgeFrame(benchmark::State& state) {
    vz::Log::SetConsoleEnabled(false);
    Driver* driver = BuildEngineBridge(static_cast<int>(state.range(0)));
    auto& loop = vz::MainLoop::Instance();
    for (auto _ : state) loop.Frame(kStep);
    state.counters["contacts"] = static_cast<double>(driver->contacts);
    vz::MainLoop::ResetEngine();
    vz::PhysicsWorld::Reset();
}

}  // namespace

// A fixed number of steps: both worlds then run the very same simulation, step for step, so the
// difference in time is the engine's own work.
BENCHMARK(BM_RawBox2DBridge)->Arg(100)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawBox2DBridge)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBridge)->Arg(100)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBridge)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBridgeFrame)->Arg(100)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EngineBridgeFrame)->Arg(1000)->Iterations(2000)->Unit(benchmark::kMicrosecond);
