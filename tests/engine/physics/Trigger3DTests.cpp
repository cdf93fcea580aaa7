#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider.h"

namespace vz::testing {
namespace {

class Counter3D : public Component {
public:
    int enter = 0, exit = 0;
    Collider* last = nullptr;
    void OnTriggerEnter(Collider* other) override {
        ++enter;
        last = other;
    }
    void OnTriggerExit(Collider*) override { ++exit; }
};

// Moves its object by a fixed amount every physics step.
class Mover : public Component {
public:
    Vector3 perStep;
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + perStep); }
};

using Trigger3DTest = PhysicsTest;

TEST_F(Trigger3DTest, CrossingAlongEachAxisEntersAndLeavesOnce) {
    const Vector3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (Vector3 axis : axes) {
        SCOPED_TRACE(axis.x + 2 * axis.y + 3 * axis.z);
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        GameObject* water = GameObject::Create("water");
        auto* area = water->AddComponent<BoxCollider>();
        area->SetSize({4.0f, 2.0f, 2.0f});
        area->SetIsTrigger(true);
        auto* waterSeen = water->AddComponent<Counter3D>();

        GameObject* hull = GameObject::Create("hull");
        hull->transform()->SetPosition(axis * -6.0f);
        auto* hullBox = hull->AddComponent<BoxCollider>();
        hullBox->SetSize({1.0f, 1.0f, 1.0f});
        auto* hullSeen = hull->AddComponent<Counter3D>();
        hull->AddComponent<Mover>()->perStep = axis * 0.25f;

        for (int i = 0; i < 48; ++i) {
            MainLoop::Instance().Frame(0.02);
            if (hull->transform()->position().x + hull->transform()->position().y + hull->transform()->position().z > 0.0f &&
                hullSeen->enter == 0)
                ADD_FAILURE() << "reached the middle without entering";
        }
        EXPECT_EQ(waterSeen->enter, 1);
        EXPECT_EQ(waterSeen->exit, 1);
        EXPECT_EQ(hullSeen->enter, 1);
        EXPECT_EQ(hullSeen->exit, 1);
        EXPECT_EQ(waterSeen->last, hullBox);
        EXPECT_EQ(hullSeen->last, area);
    }
}

TEST_F(Trigger3DTest, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<BoxCollider>();
    a->AddComponent<BoxCollider>()->SetIsTrigger(true);  // same object: never a pair
    auto* aSeen = a->AddComponent<Counter3D>();
    GameObject* b = GameObject::Create("b");
    b->transform()->SetPosition({0.5f, 0.0f, 0.0f});
    b->AddComponent<BoxCollider>();
    auto* bSeen = b->AddComponent<Counter3D>();
    MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(aSeen->enter, 1) << "a's trigger with b's solid box";
    EXPECT_EQ(bSeen->enter, 1);

    GameObject* c = GameObject::Create("c");
    c->transform()->SetPosition({20.0f, 0.0f, 0.0f});
    c->AddComponent<BoxCollider>();
    GameObject* d = GameObject::Create("d");
    d->transform()->SetPosition({20.5f, 0.0f, 0.0f});
    d->AddComponent<BoxCollider>();
    auto* dSeen = d->AddComponent<Counter3D>();
    MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(dSeen->enter, 0) << "two solid boxes";

    // Rotated and scaled: bounds cover the turned box.
    GameObject* e = GameObject::Create("e");
    e->transform()->SetPosition({40.0f, 0.0f, 0.0f});
    e->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    e->transform()->SetLocalScale({2.0f, 2.0f, 2.0f});
    auto* eb = e->AddComponent<BoxCollider>();
    Vector3 lo, hi;
    ASSERT_TRUE(eb->GetWorldBounds(lo, hi));
    EXPECT_NEAR(hi.x - 40.0f, 1.41421356f, 1e-4f);
    EXPECT_NEAR(hi.z, 1.0f, 1e-5f);

    // Disabled while inside: the exit comes with the next step.
    a->GetComponents<BoxCollider>()[1]->SetEnabled(false);
    MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(aSeen->exit, 1);
    EXPECT_EQ(bSeen->exit, 1);
}

}  // namespace
}  // namespace vz::testing
