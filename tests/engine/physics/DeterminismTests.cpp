/*
 * Runs one busy scene twice and demands that the results match bit for bit. RunAndRecord resets
 * the engine and the physics world, has BuildWorld create the scene in a fixed order, advances it
 * by frames of equal length and flattens the poses into floats. Because bodies are listed in that
 * same order each time, the recordings can be compared as raw memory.
 */
#include <cstring>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/WheelJoint2D.h"

namespace vz::testing {
namespace {

// Knocks over what it hits, so that game code takes part in the run.
class Kicker : public Component {
public:
    void OnCollisionEnter2D(const Collision2D& c) override {
        // The ground has no body, so hitting it gives a null rigidbody and no kick.
        if (c.rigidbody) c.rigidbody->AddForce({0.0f, 50.0f}, ForceMode2D::Impulse);
    }
};

// A sagging bridge of distance joints, a hinged flap, a wheeled cart and a pile of mixed shapes.
std::vector<Rigidbody2D*> BuildWorld() {
    // Creation order decides a body's place in the recording; keep it free of anything that varies
    // between runs.
    std::vector<Rigidbody2D*> bodies;
    GameObject* ground = GameObject::Create("ground");
    ground->transform()->SetPosition({0.0f, -5.0f, 0.0f});
    ground->AddComponent<BoxCollider2D>()->SetSize({80.0f, 1.0f});

    Rigidbody2D* previous = nullptr;
    for (int i = 0; i <= 10; ++i) {
        GameObject* a = GameObject::Create("anchor");
        a->transform()->SetPosition({static_cast<float>(i) - 5.0f, 0.0f, 0.0f});
        auto* rb = a->AddComponent<Rigidbody2D>();
        // Both ends of the chain are fixed, at x = -5 and x = 5, so the nine bodies between hang
        // from them.
        rb->SetBodyType(i == 0 || i == 10 ? RigidbodyType2D::Static : RigidbodyType2D::Dynamic);
        a->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        // Each joint sits on the earlier body and points to the new one; the first body has none
        // before it, hence the null check.
        if (previous) previous->gameObject()->AddComponent<DistanceJoint2D>()->SetConnectedBody(rb);
        previous = rb;
        bodies.push_back(rb);
    }
    GameObject* flap = GameObject::Create("flap");
    flap->transform()->SetPosition({8.0f, 2.0f, 0.0f});
    auto* flapBody = flap->AddComponent<Rigidbody2D>();
    flap->AddComponent<BoxCollider2D>()->SetSize({3.0f, 0.2f});
    auto* hinge = flap->AddComponent<HingeJoint2D>();
    // The flap is 3 wide, so this anchor is its left end.
    hinge->SetAnchor({-1.5f, 0.0f});
    bodies.push_back(flapBody);

    GameObject* cart = GameObject::Create("cart");
    cart->transform()->SetPosition({-12.0f, -3.5f, 0.0f});
    auto* cartBody = cart->AddComponent<Rigidbody2D>();
    cart->AddComponent<BoxCollider2D>()->SetSize({2.0f, 0.5f});
    cart->AddComponent<Kicker>();
    bodies.push_back(cartBody);
    for (float side : {-0.8f, 0.8f}) {
        GameObject* w = GameObject::Create("wheel");
        w->transform()->SetPosition({-12.0f + side, -4.1f, 0.0f});
        auto* wb = w->AddComponent<Rigidbody2D>();
        w->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
        auto* axle = cart->AddComponent<WheelJoint2D>();
        axle->SetConnectedBody(wb);
        // The cart's centre is at y = -3.5, so the anchor falls on -4.1, the wheel's own centre.
        // With a radius of 0.4 the wheel starts right on the ground's top at -4.5.
        axle->SetAnchor({side, -0.6f});
        axle->SetMotor({-400.0f, 50.0f});
        axle->SetUseMotor(true);
        bodies.push_back(wb);
    }
    for (int i = 0; i < 12; ++i) {
        GameObject* p = GameObject::Create("pile");
        // Four columns 0.3 apart, each body 1 higher than the last and turned 13 degrees further,
        // so the pile tumbles unevenly.
        p->transform()->SetPosition({-1.0f + 0.3f * static_cast<float>(i % 4), 2.0f + static_cast<float>(i), 0.0f});
        p->transform()->SetLocalEulerAngles({0.0f, 0.0f, 13.0f * static_cast<float>(i)});
        auto* rb = p->AddComponent<Rigidbody2D>();
        if (i % 3 == 0) {
            p->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        } else if (i % 3 == 1) {
            p->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.4f});
        } else {
            // An L with one inward corner, which brings concave outlines into the run too.
            p->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {0.8f, 0}, {0.8f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.7f}, {0, 0.7f}});
        }
        bodies.push_back(rb);
    }
    return bodies;
}

std::vector<float> RunAndRecord(int steps) {
    MainLoop::ResetEngine();
    PhysicsWorld::Reset();
    std::vector<Rigidbody2D*> bodies = BuildWorld();
    // A constant frame time, never the clock, or the runs could differ.
    for (int i = 0; i < steps; ++i) MainLoop::Instance().Frame(0.02);
    std::vector<float> poses;
    for (Rigidbody2D* rb : bodies) {
        Vector3 p = rb->transform()->position();
        // Six floats per body. Both the body's pose and its transform are recorded, so a
        // difference in copying one to the other would show as well.
        poses.insert(poses.end(), {rb->position().x, rb->position().y, rb->rotation(), p.x, p.y, rb->velocity().x});
    }
    return poses;
}

using DeterminismTest = PhysicsTest;

TEST_F(DeterminismTest, TwoRunsGiveBitIdenticalPosesAfterAThousandSteps) {
    std::vector<float> first = RunAndRecord(1000);
    std::vector<float> second = RunAndRecord(1000);
    // Must hold before the comparison, which reads as many bytes from the second recording as the
    // first one has.
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing values: even 0.0 and -0.0 count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The run did something: the pile fell and the cart drove.
    std::vector<float> start = RunAndRecord(0);
    // Zero steps give the starting poses. Without this check, a world that never moved would pass
    // as deterministic.
    EXPECT_NE(std::memcmp(first.data(), start.data(), first.size() * sizeof(float)), 0);
}

}  // namespace
}  // namespace vz::testing
