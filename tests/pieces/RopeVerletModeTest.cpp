/*
 * Checks ropes and cables in their two looks: a straight mesh stretched between the anchors, or a
 * verlet chain that replaces it during a run. The rope dynamics setting is applied before a bridge
 * is built, because a piece settles its mode when it is placed. The tests then follow a piece
 * through start, snap, stop, reset, a change of mode and destruction, checking which look shows
 * and when the chain's objects go.
 */
#include <gtest/gtest.h>

#include "pieces/BrokenPieceScript.h"

#include <vector>

#include "DistancePiecesFixture.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "pieces/BaseRopePiece.h"
#include "pieces/BrokenPieceScript.h"
#include "pieces/CableStrongBehaviourScript.h"
#include "pieces/RopeBehaviourScript.h"
#include "pieces/VRope.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

class RopeVerletModeTest : public DistancePiecesTest {
protected:
    static BaseRopePiece* Rope(BaseConnectingPiece* piece) { return dynamic_cast<BaseRopePiece*>(piece); }
    // The meshes of the sagging chain's sticks that still show.
    static int ShownChainMeshes(BaseRopePiece* rope) {
        // Counts only meshes on active objects and skips sticks already destroyed, so it drops to
        // 0 however the chain is taken off the screen.
        int shown = 0;
        for (const auto& stick : rope->GetVerletRope()->sticks)
            if (stick) shown += static_cast<int>(stick->GetComponentsInChildren<MeshRenderer>(false).size());
        return shown;
    }
    // Reads the renderer's enabled flag, since the mesh object itself stays while the chain is
    // shown.
    static bool StraightMeshShown(BaseConnectingPiece* piece) {
        return piece->meshObject->GetComponent<MeshRenderer>()->enabled();
    }
    // A fixed anchor with a free one hanging 2 below it on a rope or cable, in verlet mode.
    Bridge HangInVerletMode(Brush brush) {
        // Must come before the bridge is built. Setting 1 allows five verlet pieces, so the single
        // one here is sure to be among them.
        SetRopeDynamics(1);
        Bridge b = BuildBridge({{{{0.0f, 3.0f}, true}, {{0.0f, 1.0f}}}, {{0, 1, brush}}});
        Frames(1);
        return b;
    }
};

// The budget is five times the setting, and the twelve pieces cap what can be seen of it: setting
// 3 allows 15, so all 12 are in verlet mode.
TEST_F(RopeVerletModeTest, RopeDynamicsSettingBudgetsFiveVerletPiecesPerStep) {
    struct Case {
        int ropeDynamics;
        int expected;
    };
    const Case cases[] = {{0, 0}, {1, 5}, {2, 10}, {3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ropeDynamics);
        SetRopeDynamics(c.ropeDynamics);
        BridgePlan plan;
        for (int i = 0; i < 12; ++i) {
            float x = static_cast<float>(i) * 3.0f;
            plan.anchors.push_back({{x, 0.0f}, true});
            plan.anchors.push_back({{x + 2.5f, 0.0f}, true});
            // Ropes and cables alternate to show that they draw on one budget: at setting 1 it
            // goes to three ropes and two cables.
            plan.pieces.push_back({2 * i, 2 * i + 1, i % 2 == 0 ? Brush::BrushRope : Brush::BrushCableStrong});
        }
        Bridge b = BuildBridge(plan);
        Frames(1);
        int inVerlet = 0;
        for (size_t i = 0; i < 12; ++i) {
            BaseRopePiece* rope = Rope(b.piece(i));
            ASSERT_NE(rope, nullptr);
            // The first pieces placed take the budget; a piece keeps its choice.
            EXPECT_EQ(rope->IsUsingVerlet(), static_cast<int>(i) < c.expected) << i;
            EXPECT_EQ(static_cast<bool>(rope->verletRope), rope->IsUsingVerlet()) << i;
            inVerlet += rope->IsUsingVerlet() ? 1 : 0;
        }
        EXPECT_EQ(inVerlet, c.expected);
        // Placed pieces keep their mode and their share of the budget, so each setting needs a
        // fresh world.
        TearDown();
        SetUp();
    }
}

TEST_F(RopeVerletModeTest, VerletRopeReplacesTheStraightMeshDuringARun) {
    Bridge b = HangInVerletMode(Brush::BrushRope);
    BaseRopePiece* rope = Rope(b.piece(0));
    ASSERT_TRUE(rope->IsUsingVerlet());
    VRope* verlet = rope->GetVerletRope();
    ASSERT_NE(verlet, nullptr);
    EXPECT_EQ(verlet->connectingPiece.get(), rope);
    // The chain falls with a twentieth of normal gravity, about -0.49.
    EXPECT_FLOAT_EQ(verlet->g, 0.05f * -9.81f);
    EXPECT_EQ(rope->stressMeshObject.get(), verlet->gameObject());
    EXPECT_TRUE(StraightMeshShown(rope));

    // Set before the run, because starting it copies this scale to the chain's root.
    rope->fakeScale = {1.0f, 1.0f, 0.4f};
    StartRun();
    EXPECT_FALSE(StraightMeshShown(rope));
    EXPECT_EQ(verlet->transform()->localScale(), (Vector3{1.0f, 1.0f, 0.4f}));
    ASSERT_EQ(verlet->points.size(), 5u);
    EXPECT_EQ(verlet->a.get(), b.anchor(0)->gameObject());
    EXPECT_EQ(verlet->b.get(), b.anchor(1)->gameObject());

    // The chain follows the falling end.
    Body(b.anchor(1))->WakeUp();
    Steps(10);
    Vector2 end = verlet->points.back()->transform()->position().xy();
    // Compared exactly: the last point is put on the anchor, not drawn towards it.
    EXPECT_EQ(end, b.anchor(1)->transform()->position().xy());

    // Stress colours go to the segments of the verlet rope.
    rope->ShowStressColor();
    Steps(1);
    for (Renderer* r : verlet->gameObject()->GetComponentsInChildren<Renderer>()) {
        MaterialPropertyBlock block;
        r->GetPropertyBlock(block);
        EXPECT_FLOAT_EQ(block.GetFloat("_Stress"), rope->prevStressValue);
    }

    // This stop brings the straight mesh back but keeps the chain's five points; only
    // ResetPosition empties the list.
    world()->StopSimulation(false);
    EXPECT_TRUE(StraightMeshShown(rope));
    EXPECT_FALSE(verlet->simulating);
    EXPECT_EQ(verlet->points.size(), 5u);

    rope->ResetPosition();
    EXPECT_TRUE(verlet->points.empty());
    // The points leave the list at once, but their objects are destroyed with the frame.
    Frames(1);
    EXPECT_EQ(verlet->transform()->childCount(), 0);
}

TEST_F(RopeVerletModeTest, SnapInVerletModeIsReportedLikeAnyBreakWithItsDebris) {
    for (Brush brush : {Brush::BrushRope, Brush::BrushCableStrong}) {
        SCOPED_TRACE(static_cast<int>(brush));
        Bridge b = HangInVerletMode(brush);
        BaseRopePiece* rope = Rope(b.piece(0));
        ASSERT_TRUE(rope->IsUsingVerlet());
        int breaks = 0;
        Messenger::AddListener(StaticStrings::JointBroken, [&] { ++breaks; });
        StartRun();
        EXPECT_GT(ShownChainMeshes(rope), 0);
        Body(b.anchor(1))->WakeUp();
        // The pull grows by 10 each step, so the force climbs to the breaking point instead of
        // jumping far past it.
        StepForce::On(Body(b.anchor(1)), [](int step) { return Vector2{0.0f, -10.0f * static_cast<float>(step)}; });
        // Stops at the step of the break, so the checks see the state right after it; the cap of
        // 400 steps keeps a rope that holds from looping forever.
        for (int i = 0; i < 400 && !rope->isBroken; ++i) Steps(1);

        ASSERT_TRUE(rope->isBroken);
        EXPECT_GT(rope->maxStressPerceived, rope->breakingPoint);
        EXPECT_FLOAT_EQ(world()->maxStress, rope->maxStressPerceived);
        EXPECT_EQ(breaks, 1);
        EXPECT_EQ(Joint(rope), nullptr);
        EXPECT_TRUE(rope->GetVerletRope()->broken);
        // The same two halves as any piece; the snapped chain itself no longer shows.
        int halves = 0;
        // The list can hold handles to debris already gone, hence the null check before the
        // component is asked for.
        for (const auto& debris : world()->_brokenPieces)
            if (debris && debris->GetComponent<BrokenPieceScript>()) ++halves;
        EXPECT_EQ(halves, 2);
        EXPECT_EQ(ShownChainMeshes(rope), 0);
        // A forced break afterwards reports nothing more.
        rope->ForceBreak();
        EXPECT_EQ(breaks, 1);
        TearDown();
        SetUp();
    }
}

TEST_F(RopeVerletModeTest, PlainRopeStretchesItsMeshWithTheAnchorsDistance) {
    // The free anchor stands above the fixed one and falls: the slack rope shortens on screen.
    Bridge b = BuildBridge({{{{0.0f, 0.0f}, true}, {{0.0f, 1.5f}}},
                            {{0, 1, Brush::BrushRope}}});
    StartRun();
    BaseConnectingPiece* rope = b.piece(0);
    ASSERT_FALSE(Rope(rope)->IsUsingVerlet());
    EXPECT_TRUE(StraightMeshShown(rope));
    Body(b.anchor(1))->WakeUp();
    // In 0.4 s a free fall at 9.81 covers about 0.8, which brings the end from 1.5 to roughly 0.7
    // above the fixed anchor, under the limit of 1.
    Steps(20);
    float distance = Vector2::Distance(b.anchor(0)->transform()->position().xy(), b.anchor(1)->transform()->position().xy());
    EXPECT_LT(distance, 1.0f);
    EXPECT_FLOAT_EQ(rope->meshObject->transform()->localScale().x, distance);
    // The mesh follows the current distance, while the starting distance stays at the built
    // length.
    EXPECT_FLOAT_EQ(rope->startingDistance, 1.5f);
}

TEST_F(RopeVerletModeTest, LeavingVerletModeRestoresTheStraightLook) {
    Bridge b = HangInVerletMode(Brush::BrushCableStrong);
    BaseRopePiece* cable = Rope(b.piece(0));
    ASSERT_TRUE(cable->IsUsingVerlet());
    // A handle reads as empty once its object is destroyed, so it can be tested after the piece
    // has dropped its chain.
    Handle<GameObject> verlet = cable->verletRope;
    StartRun();
    EXPECT_FALSE(StraightMeshShown(cable));
    // Switched in the middle of a run: the straight mesh and the stress colours' target change
    // back at once, while the chain object needs a frame to go.
    cable->SetVerletMode(false);
    EXPECT_TRUE(StraightMeshShown(cable));
    EXPECT_EQ(cable->stressMeshObject.get(), cable->meshObject.get());
    Frames(1);
    EXPECT_FALSE(verlet);
}

TEST_F(RopeVerletModeTest, DestroyingThePieceTakesItsVerletRopeAlong) {
    Bridge b = HangInVerletMode(Brush::BrushRope);
    Handle<GameObject> verlet = Rope(b.piece(0))->verletRope;
    ASSERT_TRUE(verlet);
    // Only the piece is destroyed here; the chain has to go through the piece's own cleanup, which
    // is given two frames.
    Destroy(b.piece(0)->gameObject());
    Frames(2);
    EXPECT_FALSE(verlet);
}

}  // namespace
}  // namespace vz::game::testing
