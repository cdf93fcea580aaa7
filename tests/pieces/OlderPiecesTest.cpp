/*
 * Runs the older road, spring strut and static road classes in a physics world and checks their
 * joints, break limits and clean-up. The fixture registers the first two as templates, so
 * BuildBridge creates them from the road and strong cable brushes. A test then runs a frame for
 * the pieces to set themselves up, calls StartRun to get joints and limits, and loads an anchor
 * with Pull while Steps advances time. Stopping the simulation has to bring the pieces back to
 * their building state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BridgeBuilder.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "levels/LevelManager.h"
#include "pieces/RoadBehaviourScript.h"
#include "pieces/RopeAndDebrisTemplates.h"
#include "pieces/SpringJointBehaviourScript.h"
#include "pieces/StaticRoadBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// Adds a force to a body in every physics step.
class Load : public Component {
public:
    // Looked up again in each step and checked for null, so the load stops by itself once its body
    // is gone.
    Handle<Rigidbody2D> body;
    Vector2 force;
    void FixedUpdate() override {
        if (Rigidbody2D* b = body.get()) b->AddForce(force);
    }
};

// The catalogue's level of that name becomes current; none for the empty name.
void SetLevel(std::string_view name) {
    LevelManager* levels = LevelManager::Instance();
    levels->LoadLevelById(name.empty() ? -1 : levels->IdForLevelName(name));
}

// A piece template of the old kind: the class on the root and a one-unit mesh under it.
template <typename Piece>
GameObject* OldPiece(Transform* parent) {
    GameObject* root = GameObject::Create("OldPiece", parent);
    auto* piece = root->AddComponent<Piece>();
    GameObject* mesh = GameObject::Create("mesh", root->transform());
    auto bar = std::make_shared<Mesh>();
    // The bar is 1 long and 0.2 high, centred on the origin, so the x scale of a piece equals its
    // span: a road between points 2 apart has scale 2.
    bar->SetVertices({{-0.5f, -0.1f, 0.0f}, {0.5f, -0.1f, 0.0f}, {0.5f, 0.1f, 0.0f}, {-0.5f, 0.1f, 0.0f}});
    bar->SetTriangles({0, 2, 1, 0, 3, 2});
    mesh->AddComponent<MeshFilter>()->SetSharedMesh(bar);
    mesh->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Game/Bridge"));
    // Both fields share one object, so whatever a piece does to its stress mesh also shows on its
    // normal mesh.
    piece->meshObject = mesh;
    piece->stressMeshObject = mesh;
    return root;
}

// The road and steel cable templates carry the older road and the spring strut, as templates of the
// first design would.
class OlderPieces : public PiecesTest {
protected:
    void SetUp() override {
        PiecesTest::SetUp();
        RopeAndDebrisTemplates::RegisterAll();
        TemplateRegistry::Register("road", OldPiece<RoadBehaviourScript>);
        TemplateRegistry::Register("cableStrong", OldPiece<SpringJointBehaviourScript>);
        // Counts broadcasts, not joints: one broken joint can raise the number several times.
        Messenger::AddListener(StaticStrings::JointBroken, [this] { ++breaks; });
    }
    void TearDown() override {
        // The level manager is shared through Instance(), so a level left set here would change
        // the break limits in the next test.
        SetLevel("");
        PiecesTest::TearDown();
    }

    static void Steps(int n) {
        for (int i = 0; i < n; ++i) MainLoop::Instance().Frame(0.02);
    }

    // The anchor must already have a body. Loads add up, because each call creates another one and
    // the earlier ones keep pulling.
    static void Pull(AnchorBehaviourScript* anchor, Vector2 force) {
        auto* load = GameObject::Create("load")->AddComponent<Load>();
        load->body = anchor->gameObject()->GetComponent<Rigidbody2D>();
        load->force = force;
    }

    int breaks = 0;
};

TEST_F(OlderPieces, RoadBreakPointsFollowWhatEachAnchorHolds) {
    struct Case {
        const char* label;
        const char* level;
        int steel;
        int ropes;
        int wood;
        float freeEnd;
        float fixedEnd;
    };
    // The left anchor is fixed, the right one free; steel, ropes and wood hang from the free one.
    const Case cases[] = {
        {"only roads", "", 0, 0, 0, 500.0f, 500.0f},
        {"two steel", "", 2, 0, 0, 1700.0f, 500.0f},
        {"four steel count as three", "", 4, 0, 0, 2100.0f, 500.0f},
        {"a rope", "", 0, 1, 0, 1000.0f, 500.0f},
        {"wood adds nothing", "", 0, 0, 1, 900.0f, 500.0f},
        {"first tutorial", "Tutorial_01", 2, 0, 0, 1800.0f, 1800.0f},
        {"second tutorial", "Tutorial_02", 0, 0, 0, 1080.0f, 1080.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case needs a fresh world. The framework has already called SetUp once and will call
        // TearDown at the end, so this order keeps the calls paired.
        TearDown();
        SetUp();
        // Must come after TearDown, which clears the level.
        SetLevel(c.level);
        BridgePlan plan{{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushRoad}}};
        // Index of the next anchor to be added; 0 and 1 are the road's own ends.
        int next = 2;
        auto hang = [&](int count, Brush brush) {
            for (int i = 0; i < count; ++i) {
                plan.anchors.push_back({{2.0f + 0.5f * static_cast<float>(i), -1.0f}, true});
                plan.pieces.push_back({1, next++, brush});
            }
        };
        hang(c.steel, Brush::BrushSegmentStrong);
        hang(c.ropes, Brush::BrushRope);
        hang(c.wood, Brush::BrushSegment);
        Bridge b = BuildBridge(plan);
        auto* road = dynamic_cast<RoadBehaviourScript*>(b.piece(0));
        ASSERT_NE(road, nullptr);
        Frames(1);
        StartRun();
        EXPECT_EQ(road->breakingPoint, 900.0f);
        EXPECT_FLOAT_EQ(road->breakPointB, c.freeEnd);
        EXPECT_FLOAT_EQ(road->breakPointA, c.fixedEnd);
        // Both limits are computed, but only the free end is watched for breaking.
        EXPECT_FALSE(road->checkA);
        EXPECT_TRUE(road->checkB);
    }
}

TEST_F(OlderPieces, RoadBreaksAtItsFreeEndOnly) {
    // Hanging from a fixed anchor, the free anchor below it holding only the road.
    Bridge b = BuildBridge({{{{0, 0}}, {{0, 2}, true}}, {{0, 1, Brush::BrushRoad}}});
    auto* road = dynamic_cast<RoadBehaviourScript*>(b.piece(0));
    Frames(1);
    StartRun();
    // End A is the free one here, the reverse of the table test, so the checks on A and B below
    // swap with it.
    ASSERT_EQ(road->anchorA.get(), b.anchor(0)->gameObject());
    EXPECT_TRUE(road->checkA);
    EXPECT_FALSE(road->checkB);
    EXPECT_FLOAT_EQ(road->breakPointA, 500.0f);
    auto* body = road->gameObject()->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 4.0f);
    EXPECT_EQ(body->angularDrag(), 2.0f);

    // 400 stays under the limit of 500. The peak at A must still come close to it, while B records
    // nothing because that end is not watched.
    Pull(b.anchor(0), {0.0f, -400.0f});
    Steps(30);
    EXPECT_FALSE(road->isBroken);
    EXPECT_GT(road->maxStressA, 380.0f);
    EXPECT_EQ(road->maxStressB, 0.0f);

    // Together with the first load this makes 700, which is over 500.
    Pull(b.anchor(0), {0.0f, -300.0f});
    Steps(10);
    EXPECT_TRUE(road->isBroken);
    // Only the overloaded joint goes; the road keeps hanging from the fixed anchor by the other.
    EXPECT_EQ(road->revJointA.get(), nullptr);
    EXPECT_NE(road->revJointB.get(), nullptr);
    EXPECT_GT(world()->maxStress, 500.0f);
    // The break's report, the road's own broadcast and the world controller's dust at the anchor.
    EXPECT_EQ(breaks, 3);
    EXPECT_GT(road->GetMaxStressPerceivedPercentage(), 1.0f);

    world()->StopSimulation();
    // Stopping removes the body and the remaining hinge but keeps the span in the scale, ready for
    // another run.
    EXPECT_EQ(road->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_TRUE(road->gameObject()->GetComponents<HingeJoint2D>().empty());
    EXPECT_FLOAT_EQ(road->transform()->localScale().x, 2.0f);
}

TEST_F(OlderPieces, RoadForcedBreakReportsNoForce) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}, true}}, {{0, 1, Brush::BrushRoad}}});
    auto* road = dynamic_cast<RoadBehaviourScript*>(b.piece(0));
    Frames(1);
    StartRun();
    road->ForceBreak();
    EXPECT_TRUE(road->isBroken);
    // A forced break leaves the recorded peak at zero and, unlike an overload, takes both joints.
    EXPECT_EQ(world()->maxStress, 0.0f);
    EXPECT_EQ(road->revJointA.get(), nullptr);
    EXPECT_EQ(road->revJointB.get(), nullptr);
    road->ForceBreak();
    // The count covers both calls, so repeating the break on a broken road must not bring it above
    // two.
    EXPECT_EQ(breaks, 2);
}

TEST_F(OlderPieces, SpringStrutHoldsWithTheTuningTableAndBreaksAboveRopeStrength) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushCableStrong}}});
    auto* spring = dynamic_cast<SpringJointBehaviourScript*>(b.piece(0));
    ASSERT_NE(spring, nullptr);
    Frames(1);
    EXPECT_EQ(spring->objectType, BaseGamePiece::ObjectType::SuspensionSegment);
    EXPECT_TRUE(spring->isPartOfSuspension);
    ASSERT_NE(spring->boxShape.get(), nullptr);
    // The box takes its length from the anchor distance and its height from the 0.2 bar; the piece
    // sits at the midpoint, (0 + 2) / 2 = 1.
    EXPECT_EQ(spring->boxShape->size(), (Vector2{2.0f, 0.2f}));
    EXPECT_FLOAT_EQ(spring->transform()->position().x, 1.0f);
    auto save = spring->GetSaveParameters();
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->objectType, 7);
    EXPECT_EQ(save->splitAID, -1);

    StartRun();
    SpringJoint2D* joint = spring->springJoint.get();
    ASSERT_NE(joint, nullptr);
    // The spring is a component of the first anchor's object, not of the strut, and its rest
    // length is the distance between the anchors.
    EXPECT_EQ(joint->gameObject(), b.anchor(0)->gameObject());
    EXPECT_FLOAT_EQ(joint->distance(), 2.0f);
    EXPECT_EQ(joint->dampingRatio(), 3.0f);
    EXPECT_EQ(joint->frequency(), 17.0f);
    EXPECT_EQ(spring->breakingPoint, 1200.0f);

    // Pulls along the strut, away from the fixed anchor, with more than twice the limit of 1200.
    Pull(b.anchor(1), {3000.0f, 0.0f});
    Steps(20);
    EXPECT_TRUE(spring->isBroken);
    EXPECT_EQ(spring->springJoint.get(), nullptr);
    // Breaking only hides the mesh, so stopping the run can show the same object again.
    EXPECT_FALSE(spring->meshObject->GetComponent<MeshRenderer>()->enabled());
    EXPECT_GT(world()->maxStress, 1200.0f);

    world()->StopSimulation();
    EXPECT_TRUE(spring->meshObject->GetComponent<MeshRenderer>()->enabled());
    EXPECT_NEAR(spring->transform()->position().x, 1.0f, 1e-5f);
}

TEST_F(OlderPieces, SpringStrutAtAnAnchorWithoutABodyMakesNoSpring) {
    for (size_t inactive : {0u, 1u}) {
        SCOPED_TRACE(inactive);
        Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}}, {{0, 1, Brush::BrushCableStrong}}});
        auto* spring = dynamic_cast<SpringJointBehaviourScript*>(b.piece(0));
        ASSERT_NE(spring, nullptr);
        Frames(1);
        // Done before StartRun, so the anchor has no body when the strut tries to make its spring.
        // Each end is tried in turn, since both are needed.
        b.anchor(inactive)->gameObject()->SetActive(false);
        vz::LogCapture cap;
        StartRun();
        EXPECT_EQ(spring->springJoint.get(), nullptr);
        EXPECT_TRUE(cap.Contains(vz::LogLevel::Warning, "without a body"));
        world()->StopSimulation();
        // Resets at the end of the round, which leaves a set-up fixture for the framework's own
        // TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(OlderPieces, StaticRoadColliderIsHalfAsWideAsItsPoints) {
    GameObject* go = GameObject::Create("StaticRoad");
    auto* road = go->AddComponent<StaticRoadBehaviourScript>();
    // The points must be set before the first frame, which makes the collider. From (0, 0) to (6,
    // 8) the distance is 10, so the width is 5.
    road->from = {0, 0};
    road->to = {6, 8};
    Frames(1);
    auto* box = go->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (Vector2{5.0f, 0.4f}));

    vz::LogCapture cap;
    GameObject* empty = GameObject::Create("EmptyRoad");
    // Both points keep their defaults and coincide, so the length is zero: a warning and no
    // collider.
    empty->AddComponent<StaticRoadBehaviourScript>();
    Frames(1);
    EXPECT_EQ(empty->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_TRUE(cap.Contains(vz::LogLevel::Warning, "no length"));
}

}  // namespace
}  // namespace vz::game::testing
