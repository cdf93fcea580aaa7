/*
 * Builds verlet ropes between two end objects, runs frames of 1/60 s and checks the chain's
 * points, sticks and meshes. MakeRope creates the ends and the rope and starts it; the ends stay
 * reachable through the fixture, so a test can move them while the rope runs. Tests then advance
 * with Frames and compare the rope with values worked out from the positions of its ends. Engine
 * and physics are reset around each test, and tests that build one rope per table row also reset
 * the engine between rows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/time/MainLoop.h"
#include "pieces/VPoint.h"
#include "pieces/VRope.h"
#include "pieces/VStick.h"

namespace vz::game {
namespace {

constexpr const char* kStickMesh = "vropeTestStick";

class VRopeTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
        // MakeRope refers to this template by name, so it has to be registered before a rope
        // builds its sticks. Table tests reset the engine between rows without registering again,
        // so they rely on the registration outliving MainLoop::ResetEngine.
        TemplateRegistry::Register(kStickMesh, [](Transform* parent) {
            GameObject* go = GameObject::Create("stickMesh", parent);
            go->AddComponent<MeshRenderer>();
            return go;
        });
    }
    void TearDown() override {
        MainLoop::ResetEngine();
        PhysicsWorld::Reset();
    }

    // Sixty frames are one simulated second, which is how the frame counts in the tests translate
    // into time.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(1.0 / 60.0);
    }

    static GameObject* End(const char* name, Vector2 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({at.x, at.y, 0.0f});
        return go;
    }

    // A rope hung between two free ends, built as a run would build it.
    VRope* MakeRope(Vector2 from, Vector2 to) {
        // The prefab name and both ends are set before CreateVerlet, because the chain is laid out
        // between those ends and takes its stick meshes from that template.
        endA = End("endA", from);
        endB = End("endB", to);
        GameObject* root = GameObject::Create("verletRope");
        auto* rope = root->AddComponent<VRope>();
        rope->segmentPrefab = kStickMesh;
        rope->a = endA;
        rope->b = endB;
        rope->CreateVerlet();
        rope->StartSimulation();
        return rope;
    }

    static VPoint* Point(VRope* rope, size_t i) { return rope->points[i]->GetComponent<VPoint>(); }
    static VStick* Stick(VRope* rope, size_t i) { return rope->sticks[i]->GetComponent<VStick>(); }
    static Vector2 StickPos(VRope* rope, size_t i) { return rope->sticks[i]->transform()->position().xy(); }
    // Where a mesh belongs when the rope sags fully: halfway between the two verlet points of its
    // own stick.
    static Vector2 PointsMid(VRope* rope, size_t i) {
        VStick* s = Stick(rope, i);
        return (s->a->position() + s->b->position()) * 0.5f;
    }

    // Null until MakeRope runs. Each further call replaces both, so they refer to the ends of the
    // latest rope.
    GameObject* endA = nullptr;
    GameObject* endB = nullptr;
};

TEST_F(VRopeTest, ChainHasTwoSticksPerUnitAndPinnedEnds) {
    struct Case {
        float length;
        size_t points;
        float restLength;
    };
    // A zero-length rope still builds one unit so it has something to show and to break.
    const Case cases[] = {{1.0f, 3, 0.45f}, {1.01f, 5, 0.22725f}, {3.2f, 9, 0.36f}, {0.0f, 3, 0.0f}};
    // The length is rounded up to whole units and each unit gets two sticks: 1.01 gives 2 units, 4
    // sticks and 5 points. The points then start 1.01 / 4 = 0.2525 apart, and the rest length is
    // 0.9 of that, 0.22725.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        VRope* rope = MakeRope({1.0f, 2.0f}, {1.0f + c.length, 2.0f});
        ASSERT_EQ(rope->points.size(), c.points);
        ASSERT_EQ(rope->sticks.size(), c.points - 1);
        EXPECT_FLOAT_EQ(rope->initialDistance, c.length);
        EXPECT_EQ(rope->points.back()->name(), "Point_" + std::to_string(c.points - 1));
        EXPECT_EQ(rope->sticks[1]->name(), "Stick_1-2");
        EXPECT_EQ(rope->points[0]->transform()->parent(), rope->transform());
        float spacing = c.length / static_cast<float>(c.points - 1);
        for (size_t i = 0; i < c.points; ++i)
            EXPECT_NEAR(Point(rope, i)->position().x, 1.0f + spacing * static_cast<float>(i), 1e-5f);
        for (size_t i = 0; i + 1 < c.points; ++i) {
            VStick* s = Stick(rope, i);
            EXPECT_NEAR(s->hypotenuse, c.restLength, 1e-5f);
            // Just the outermost points are pinned: side a of the first stick and side b of the
            // last. With 3 points, stick 0 has a fixed and stick 1 has b fixed.
            EXPECT_EQ(s->aMovable, i != 0);
            EXPECT_EQ(s->bMovable, i + 2 != c.points);
            ASSERT_TRUE(s->segmentMeshObject);
            EXPECT_EQ(s->segmentMeshObject->transform()->parent(), rope->sticks[i]->transform());
        }
        MainLoop::ResetEngine();
    }
}

TEST_F(VRopeTest, GravityStepFollowsThePhysicsGravity) {
    VRope* rope = MakeRope({0, 0}, {2, 0});
    // The step is a twentieth of the world's gravity, here -0.4905, so the check relies on gravity
    // being -9.81 after the reset in SetUp.
    EXPECT_FLOAT_EQ(rope->g, 0.05f * -9.81f);
}

TEST_F(VRopeTest, MeshesBlendFromStraightToSaggingAsTheEndsComeCloser) {
    struct Case {
        float closer;
        float t;
    };
    // The blend is the distance the ends have come closer, divided by 0.5: 0.25 gives 0.5 and 0.4
    // gives 0.8. Ends pulled 0.3 further apart give 0, not a negative blend.
    const Case cases[] = {{0.0f, 0.0f}, {-0.3f, 0.0f}, {0.25f, 0.5f}, {0.4f, 0.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closer);
        VRope* rope = MakeRope({0, 0}, {3, 0});
        Frames(3);
        endB->transform()->SetPosition({3.0f - c.closer, 0.0f, 0.0f});
        Frames(5);
        EXPECT_NEAR(rope->LayoutBlend(), c.t, 1e-5f);
        // Whatever the points do, each mesh lies t of the way from its straight place to its points.
        float length = 3.0f - c.closer;
        size_t k = rope->sticks.size();
        // The straight layout divides the current distance, not the built one. With the ends 2.75
        // apart and 6 sticks, s is about 0.4583 and the first mesh is centred at about 0.2292.
        float s = length / static_cast<float>(k);
        for (size_t j = 0; j < k; ++j) {
            Vector2 straight{s * (static_cast<float>(j) + 0.5f), 0.0f};
            Vector2 expected = Vector2::LerpUnclamped(straight, PointsMid(rope, j), c.t);
            EXPECT_NEAR(StickPos(rope, j).x, expected.x, 1e-4f);
            EXPECT_NEAR(StickPos(rope, j).y, expected.y, 1e-4f);
            Vector3 scale = rope->sticks[j]->transform()->localScale();
            VStick* st = Stick(rope, j);
            float own = Vector2::Distance(st->a->position(), st->b->position());
            // The mesh length blends like its position, from an equal share of the distance to the
            // stick's own current length.
            EXPECT_NEAR(scale.x, s + (own - s) * c.t, 1e-4f);
        }
        MainLoop::ResetEngine();
    }
}

TEST_F(VRopeTest, SlackChainSagsAndKeepsSwinging) {
    VRope* rope = MakeRope({0, 0}, {4, 0});
    endB->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    size_t middle = rope->points.size() / 2;
    // The first second lets the chain drop. The height is then averaged over another second,
    // because an undamped chain keeps swinging and a single frame could catch it at either
    // extreme.
    Frames(60);
    float meanY = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        meanY += Point(rope, middle)->position().y / 60.0f;
    }
    EXPECT_FLOAT_EQ(rope->LayoutBlend(), 1.0f);
    EXPECT_LT(meanY, -0.5f);
    // Fully sagging: every mesh lies over its own points.
    for (size_t j = 0; j < rope->sticks.size(); ++j) {
        EXPECT_NEAR(StickPos(rope, j).x, PointsMid(rope, j).x, 1e-5f);
        EXPECT_NEAR(StickPos(rope, j).y, PointsMid(rope, j).y, 1e-5f);
    }

    // Without damping, a jerk of one end sets the chain moving for many frames after.
    endA->transform()->SetPosition({-0.5f, 0.0f, 0.0f});
    // The moved end has to last one frame, otherwise the simulation would never see the jerk.
    Frames(1);
    endA->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Frames(60);
    Vector2 before = Point(rope, middle)->position();
    Frames(7);
    EXPECT_GT(Vector2::Distance(before, Point(rope, middle)->position()), 1e-3f);
    for (const auto& p : rope->points) EXPECT_TRUE(p->transform()->position().xy().isFinite());
}

TEST_F(VRopeTest, SnapCutsTheMiddleAndTweensTheBlendToOneInAFifthOfASecond) {
    VRope* rope = MakeRope({0, 0}, {4, 0});
    Frames(2);
    endB->transform()->SetPosition({3.95f, 0.0f, 0.0f});
    Frames(1);
    rope->BreakRope();
    // A rope of length 4 has 8 sticks, so the cut is stick 4, between points 4 and 5.
    size_t middle = rope->sticks.size() / 2;
    VStick* cut = Stick(rope, middle);
    EXPECT_FALSE(cut->aMovable);
    EXPECT_FALSE(cut->bMovable);
    EXPECT_FALSE(cut->segmentMeshObject->activeSelf());
    EXPECT_TRUE(Stick(rope, middle - 1)->segmentMeshObject->activeSelf());
    EXPECT_TRUE(rope->broken);
    // The ends are 0.05 closer, which would blend to 0.05 / 0.5 = 0.1 in an unbroken rope. After
    // the cut the value starts at 0.5 instead.
    EXPECT_NEAR(rope->brokenT, 0.5f, 1e-4f);

    Frames(6);  // 0.1 s
    EXPECT_GT(rope->brokenT, 0.5f);
    EXPECT_LT(rope->brokenT, 1.0f);
    // Thirteen frames since the cut are about 0.217 s. Twelve would land exactly on 0.2 s, where
    // rounding could leave the tween just short of its end.
    Frames(7);
    EXPECT_FLOAT_EQ(rope->brokenT, 1.0f);

    // Each half hangs from its own end: the cut points fall far below the ends and apart.
    float lowestA = 0.0f, lowestB = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowestA = std::fmin(lowestA, cut->a->position().y);
        lowestB = std::fmin(lowestB, cut->b->position().y);
    }
    // The halves differ in length: four sticks hang from end A and three from end B. At a rest
    // length of 0.45 they reach about 1.8 and 1.35, hence the two limits.
    EXPECT_LT(lowestA, -1.5f);
    EXPECT_LT(lowestB, -1.0f);
    EXPECT_GT(Vector2::Distance(cut->a->position(), cut->b->position()), 0.5f);
}

TEST_F(VRopeTest, ResetRemovesTheChainAndTheNextStartBuildsANewOne) {
    VRope* rope = MakeRope({0, 0}, {2, 0});
    Frames(2);
    rope->BreakRope();
    rope->StopSimulation();
    rope->ResetPosition();
    EXPECT_TRUE(rope->points.empty());
    EXPECT_TRUE(rope->sticks.empty());
    EXPECT_FALSE(rope->broken);
    // The lists are empty right after ResetPosition, but the child count is read after a frame has
    // passed.
    Frames(1);
    EXPECT_EQ(rope->transform()->childCount(), 0);

    endB->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    rope->StartSimulation();
    // The rebuilt chain follows the current distance, not the old one: 3 units give 6 sticks and 7
    // points. The 13 children counted below are those points and sticks; the meshes are children
    // of the sticks.
    EXPECT_EQ(rope->points.size(), 7u);
    Frames(1);
    EXPECT_EQ(rope->transform()->childCount(), 13);
}

TEST_F(VRopeTest, StoppedChainKeepsItsShape) {
    VRope* rope = MakeRope({0, 0}, {4, 0});
    endB->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Frames(30);
    rope->StopSimulation();
    Vector2 frozen = Point(rope, 4)->position();
    Frames(30);
    // Exact equality is intended: a stopped chain must not be integrated at all, so not even a
    // tiny drift is accepted.
    EXPECT_EQ(Point(rope, 4)->position(), frozen);
}

TEST_F(VRopeTest, DegenerateRopesStayFinite) {
    // Before any chain exists a snap is a no-op.
    GameObject* root = GameObject::Create("verletRope");
    auto* unbuilt = root->AddComponent<VRope>();
    unbuilt->BreakRope();
    EXPECT_FALSE(unbuilt->broken);

    // Coincident ends: every stick has zero length, so no correction may divide by it.
    VRope* rope = MakeRope({1, 1}, {1, 1});
    Frames(30);
    rope->BreakRope();
    Frames(30);
    for (const auto& p : rope->points) EXPECT_TRUE(p->transform()->position().xy().isFinite());
    for (const auto& s : rope->sticks) {
        EXPECT_TRUE(s->transform()->position().xy().isFinite());
        EXPECT_TRUE(std::isfinite(s->transform()->localScale().x));
    }
}

}  // namespace
}  // namespace vz::game
