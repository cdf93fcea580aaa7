#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BridgeBuilder.h"
#include "core/ParameterManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/WorldCore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/BaseDistancePiece.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Runs = PiecesTest;

// A Warren truss over a 4 m gap: two fixed anchors at the ends, a wood bottom chord, steel on top.
BridgePlan SmallTruss() {
    BridgePlan s;
    s.anchors = {{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}, {{1, 1.5f}}, {{3, 1.5f}}};
    s.pieces = {{0, 1, Brush::BrushSegment},       {1, 2, Brush::BrushSegment},       {0, 3, Brush::BrushSegment},
                {3, 1, Brush::BrushSegment},       {1, 4, Brush::BrushSegment},       {4, 2, Brush::BrushSegment},
                {3, 4, Brush::BrushSegmentStrong}};
    return s;
}

b2World& Box2D() { return PhysicsWorld::Instance().core().world(); }

struct Pose {
    Vector3 position;
    Vector3 euler;
};

Pose PoseOf(const Component* c) { return {c->transform()->position(), c->transform()->localEulerAngles()}; }

TEST_F(Runs, TrussGetsBodiesAndReturnsToItsBuildPositions) {
    Bridge b = BuildBridge(SmallTruss());
    Frames(1);
    for (size_t i = 0; i < b.pieces.size(); ++i) ASSERT_NE(b.piece(i), nullptr) << i;

    std::vector<Pose> built;
    std::vector<Vector2> origins;
    for (const auto& a : b.anchors) {
        built.push_back(PoseOf(a.get()));
        origins.push_back(a->origin);
    }
    for (const auto& p : b.pieces) {
        built.push_back(PoseOf(p.get()));
        origins.push_back(p->origin);
        EXPECT_EQ(p->transform()->position().z, -10.0f);
    }

    StartRun();
    EXPECT_TRUE(world()->simulating);
    EXPECT_EQ(world()->maxStress, -1.0f);
    for (const auto& a : b.anchors) {
        auto* body = a->gameObject()->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->isKinematic(), a->isKinematic);
        EXPECT_EQ(body->mass(), 1.0f);
        EXPECT_EQ(body->angularDrag(), 10.0f);
        ASSERT_NE(a->circleShape.get(), nullptr);
        EXPECT_EQ(a->circleShape->radius(), 0.12f);
        EXPECT_TRUE(a->isSimulating);
        EXPECT_EQ(a->transform()->position().z, 0.0f);
    }
    for (const auto& p : b.pieces) {
        auto* piece = static_cast<BaseDistancePiece*>(p.get());
        ASSERT_NE(piece->distanceJoint.get(), nullptr);
        EXPECT_FALSE(piece->distanceJoint->maxDistanceOnly());
        EXPECT_EQ(piece->distanceJoint->gameObject(), piece->simulationAnchorA.get());
        EXPECT_EQ(piece->distanceJoint->connectedBody()->gameObject(), piece->simulationAnchorB.get());
        EXPECT_NEAR(piece->distanceJoint->distance(), piece->startingDistance, 1e-6f);
        EXPECT_TRUE(piece->isSimulating);
        EXPECT_EQ(piece->breakingPoint, piece->objectType == BaseGamePiece::ObjectType::Segment ? 800.0f : 2000.0f);
    }
    // The build positions stay recorded while the bodies move.
    b.anchor(3)->gameObject()->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, -1.0f});
    Frames(60);
    EXPECT_NE(b.anchor(3)->transform()->position().xy(), b.anchor(3)->origin);
    for (size_t i = 0; i < b.anchors.size(); ++i) EXPECT_EQ(b.anchor(i)->origin, origins[i]);
    for (size_t i = 0; i < b.pieces.size(); ++i) EXPECT_EQ(b.piece(i)->origin, origins[b.anchors.size() + i]);
    EXPECT_GE(Box2D().GetBodyCount(), 5);
    EXPECT_EQ(Box2D().GetJointCount(), 7);

    world()->StopSimulation();
    EXPECT_FALSE(world()->simulating);
    // Back at the build positions in the plane at once; no body or joint is left, only the colliders
    // the fixed anchors keep (each on a static body of its own) and the world's ground.
    for (size_t i = 0; i < b.anchors.size(); ++i) {
        AnchorBehaviourScript* a = b.anchor(i);
        EXPECT_EQ(a->transform()->position().xy(), built[i].position.xy()) << i;
        EXPECT_EQ(a->transform()->localEulerAngles(), Vector3::zero()) << i;
        EXPECT_EQ(a->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_EQ(a->gameObject()->GetComponent<DistanceJoint2D>(), nullptr);
        EXPECT_EQ(a->circleShape.get() != nullptr, a->isKinematic) << i;
        EXPECT_FALSE(a->isSimulating);
    }
    for (size_t i = 0; i < b.pieces.size(); ++i) {
        BaseConnectingPiece* p = b.piece(i);
        Pose was = built[b.anchors.size() + i];
        EXPECT_NEAR(p->transform()->position().x, was.position.x, 1e-6f) << i;
        EXPECT_NEAR(p->transform()->position().y, was.position.y, 1e-6f) << i;
        EXPECT_NEAR(p->transform()->localEulerAngles().z, was.euler.z, 1e-4f) << i;
        EXPECT_EQ(static_cast<BaseDistancePiece*>(p)->distanceJoint.get(), nullptr);
        EXPECT_FALSE(p->isSimulating);
    }
    EXPECT_EQ(Box2D().GetJointCount(), 0);
    // Back in editing every anchor has its pick area's static body again.
    const int pickAreas = static_cast<int>(b.anchors.size());
    EXPECT_EQ(Box2D().GetBodyCount(), 1 + 2 + pickAreas);
    EXPECT_TRUE(FindObjectsOfType<Rigidbody2D>(true).empty());

    // The camera's move back (0.2 s, then 0.1 s to its finish) ends in the editing depths.
    Frames(20);
    for (const auto& a : b.anchors) EXPECT_EQ(a->transform()->position().z, -11.0f);
    for (const auto& p : b.pieces) EXPECT_EQ(p->transform()->position().z, -10.0f);
    for (size_t i = 0; i < b.anchors.size(); ++i) EXPECT_EQ(b.anchor(i)->transform()->position(), built[i].position);

    // A second run reuses the fixed anchors' colliders and gives the player anchors new ones.
    CircleCollider2D* kept = b.anchor(0)->circleShape.get();
    StartRun();
    EXPECT_EQ(b.anchor(0)->circleShape.get(), kept);
    EXPECT_NE(b.anchor(1)->circleShape.get(), nullptr);
    world()->StopSimulation();
    Frames(1);
    EXPECT_EQ(Box2D().GetBodyCount(), 1 + 2 + pickAreas);
}

TEST_F(Runs, ElementsStartInOrderAfterTheCameraMoveAndAStopInBetweenStartsNothing) {
    Bridge b = BuildBridge(SmallTruss());
    Frames(1);
    std::vector<std::string> heard;
    for (auto name : {StaticStrings::PrepareForSimulation, StaticStrings::Start, StaticStrings::Stop, StaticStrings::StopRecording})
        Messenger::AddListener(name, [&heard, name] { heard.emplace_back(name); });

    world()->StartSimulation();
    EXPECT_EQ(heard, (std::vector<std::string>{"PrepareForSimulation", "Start"}));
    EXPECT_EQ(b.anchor(0)->transform()->position().z, 0.0f);
    EXPECT_EQ(b.anchor(1)->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    Frames(6);  // 0.1 s: the camera is still moving
    EXPECT_EQ(b.anchor(1)->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    world()->StopSimulation();
    Frames(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"PrepareForSimulation", "Start", "StopRecording", "Stop"}));
    for (const auto& a : b.anchors) EXPECT_EQ(a->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_EQ(Box2D().GetJointCount(), 0);

    // While the camera moves a second start is refused silently; once it rests, a start during the
    // run only says so and starts nothing twice.
    WaitForCameraAtRest();
    LogCapture cap;
    world()->StartSimulation();
    world()->StartSimulation();
    EXPECT_FALSE(cap.Contains("already simulating!"));
    Frames(20);
    EXPECT_EQ(Box2D().GetJointCount(), 7);
    WaitForCameraAtRest();
    world()->StartSimulation();
    EXPECT_TRUE(cap.Contains("already simulating!"));
    Frames(20);
    EXPECT_EQ(Box2D().GetJointCount(), 7);
}

// An inactive anchor gets no body, and the pieces on it join nothing rather than the world.
TEST_F(Runs, InactiveAnchorGetsNoBodyAndItsPiecesNoJoint) {
    Bridge b = BuildBridge(SmallTruss());
    Frames(1);
    b.anchor(4)->gameObject()->SetActive(false);
    LogCapture cap;
    StartRun();
    EXPECT_EQ(b.anchor(4)->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "without a body"));
    int joints = 0;
    for (const auto& p : b.pieces) joints += static_cast<BaseDistancePiece*>(p.get())->distanceJoint ? 1 : 0;
    EXPECT_EQ(joints, 4);  // the three pieces at the inactive anchor have none
    EXPECT_EQ(Box2D().GetJointCount(), 4);
    world()->StopSimulation();
    Frames(1);
    EXPECT_EQ(Box2D().GetJointCount(), 0);
}

// Stands in for the pieces of one physics step.
struct StressReporter : Component {
    float value = 0.0f;
    void FixedUpdate() override { WorldBehaviourScript::Instance()->SetHighestStress(value); }
};

TEST_F(Runs, StressGaugeIsTheMeanOfTheLastFiveFrames) {
    const std::vector<float> reports{0.2f, 0.4f, 0.9f, 0.1f, 0.3f, 0.5f};
    // Reporters made before the controller: a step's first report still starts afresh.
    std::vector<GameObject*> reporters;
    for (int i = 0; i < 2; ++i) {
        reporters.push_back(GameObject::Create("reporter"));
        reporters.back()->AddComponent<StressReporter>();
    }
    WorldBehaviourScript* w = world();
    float sum = 0.0f;
    for (size_t i = 0; i < reports.size(); ++i) {
        reporters[0]->GetComponent<StressReporter>()->value = reports[i] / 2.0f;
        reporters[1]->GetComponent<StressReporter>()->value = reports[i];
        Frames(1, 0.02);  // one physics step
        EXPECT_EQ(w->highestStress, reports[i]);
        sum += reports[i];
        if (i >= 5) sum -= reports[i - 5];
        float count = static_cast<float>(std::min<size_t>(i + 1, 5));
        EXPECT_NEAR(w->LiveStressGaugeValue(), sum / count, 1e-6f) << i;
    }
    // A frame without a physics step queues the last step's value again.
    Frames(1, 0.001);
    EXPECT_EQ(w->liveStressValues.back(), 0.5f);
}

// God mode: pieces report nothing and never break; the stress colour stays at its start value.
TEST_F(Runs, GodModeRunsNoStressStep) {
    Bridge b = BuildBridge(SmallTruss());
    Frames(1);
    ParameterManager::Instance()->SetGodMode(true);
    world()->stressShowing = true;
    StartRun(30);
    for (const auto& p : b.pieces) {
        EXPECT_TRUE(p->unbreakable);
        EXPECT_EQ(p->breakingPoint, 9999999.0f);
        EXPECT_EQ(p->maxStressPerceived, 0.0f);
        MaterialPropertyBlock block;
        p->stressMeshObject->GetComponent<Renderer>()->GetPropertyBlock(block);
        EXPECT_FLOAT_EQ(block.GetFloat("_Stress"), 0.01f);
        p->ForceBreak();
        EXPECT_FALSE(p->isBroken);
    }
    EXPECT_EQ(world()->maxStress, -1.0f);
    world()->StopSimulation();
    for (const auto& p : b.pieces) EXPECT_FALSE(p->stressMeshObject->GetComponent<Renderer>()->HasPropertyBlock());
}

}  // namespace
}  // namespace vz::game::testing
