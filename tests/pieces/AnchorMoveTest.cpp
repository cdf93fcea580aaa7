#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BridgeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Moves = PiecesTest;

constexpr float kWood = 2.03f;

Vector2 At(const AnchorBehaviourScript* a) { return a->GetPosition2(); }

// An anchor at the origin on a chain of wood pieces whose other ends lie on the negative x axis,
// nearest first: a drag far to the right needs one correction per piece.
struct Fan {
    Bridge bridge;
    AnchorBehaviourScript* moving = nullptr;

    explicit Fan(int pieces) {
        BridgePlan plan;
        plan.anchors.push_back({{0.0f, 0.0f}});
        for (int i = 1; i <= pieces; ++i) {
            plan.anchors.push_back({{-0.1f * static_cast<float>(i), 0.0f}, true});
            plan.pieces.push_back({0, i, Brush::BrushSegment});
        }
        bridge = BuildBridge(plan);
        moving = bridge.anchor(0);
    }
};

TEST_F(Moves, NineCorrectionsAreAcceptedTheTenthRefuses) {
    world()->snapEnabled = false;
    {
        Fan fan(9);
        Frames(1);
        EXPECT_TRUE(fan.moving->AttemptMoveToNewPosition({5.0f, 0.0f}));
        EXPECT_NEAR(At(fan.moving).x, -0.9f + kWood, 1e-5f);
        for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(fan.bridge.piece(i)->highlightObject->activeSelf()) << i;
        for (size_t i = 0; i < 9; ++i) EXPECT_FALSE(fan.bridge.piece(i)->IsOverExtended()) << i;
        world()->RemoveGameObject(fan.moving->gameObject());
    }
    Fan fan(10);
    Frames(1);
    EXPECT_FALSE(fan.moving->AttemptMoveToNewPosition({5.0f, 0.0f}));
    EXPECT_EQ(At(fan.moving), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fan.moving->origin, (Vector2{0.0f, 0.0f}));
    // The pieces corrected on the way flash red; the tenth refused the move before its flash.
    for (size_t i = 0; i < 9; ++i) EXPECT_TRUE(fan.bridge.piece(i)->highlightObject->activeSelf()) << i;
    EXPECT_FALSE(fan.bridge.piece(9)->highlightObject->activeSelf());
    for (size_t i = 0; i < 10; ++i) {
        BaseConnectingPiece* p = fan.bridge.piece(i);
        Vector2 mid = (At(fan.moving) + p->anchorA->transform()->position().xy()) / 2.0f;
        EXPECT_NEAR(p->transform()->position().x, mid.x, 1e-5f) << "refitted back at the start " << i;
    }
}

TEST_F(Moves, RefusedMoves) {
    Bridge b = BuildBridge({{{{0, 0}}, {{1, 0}}, {{0, 1}, true}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* a = b.anchor(0);

    // A fixed anchor that is not movable refuses; a movable fixed one moves.
    AnchorBehaviourScript* fixed = b.anchor(2);
    fixed->isMovable = false;
    EXPECT_FALSE(fixed->AttemptMoveToNewPosition({0.5f, 1.0f}));
    fixed->isMovable = true;
    EXPECT_TRUE(fixed->AttemptMoveToNewPosition({0.5f, 1.0f}));

    // A drag to a point that is not finite leaves the anchor where it was, grid or no grid.
    for (bool snap : {true, false}) {
        world()->snapEnabled = snap;
        for (Vector2 bad : {Vector2{NAN, 1.0f}, Vector2{0.5f, INFINITY}, Vector2{-INFINITY, NAN}}) {
            EXPECT_FALSE(fixed->AttemptMoveToNewPosition(bad)) << snap;
            EXPECT_EQ(At(fixed), (Vector2{0.5f, 1.0f})) << snap;
            EXPECT_EQ(fixed->origin, (Vector2{0.5f, 1.0f})) << snap;
        }
    }
    world()->snapEnabled = true;

    // The same position twice: the second is refused without any change, even when the first was
    // refused by the grid (the position is kept before the checks).
    EXPECT_FALSE(a->AttemptMoveToNewPosition({0.3f, 0.0f}));
    EXPECT_EQ(At(a), (Vector2{0.0f, 0.0f}));
    world()->snapEnabled = false;
    EXPECT_FALSE(a->AttemptMoveToNewPosition({0.3f, 0.0f}));
    EXPECT_EQ(At(a), (Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(a->AttemptMoveToNewPosition({0.31f, 0.0f}));

    // With snapping on, a move that needed a length correction lands off the grid and is refused.
    world()->snapEnabled = true;
    EXPECT_FALSE(a->AttemptMoveToNewPosition({5.0f, 0.5f}));
    EXPECT_EQ(At(a), (Vector2{0.31f, 0.0f}));
    EXPECT_TRUE(a->AttemptMoveToNewPosition({-0.5f, 0.25f}));
    EXPECT_EQ(a->origin, (Vector2{-0.5f, 0.25f}));

    // An anchor carrying a suspension segment refuses every move.
    b.piece(0)->objectType = BaseGamePiece::ObjectType::SuspensionSegment;
    EXPECT_FALSE(a->AttemptMoveToNewPosition({0.0f, 0.0f}));
}

// "No attempt yet" is its own state, so the first move to exactly (0, 0) goes through.
TEST_F(Moves, FirstMoveToTheOrigin) {
    Bridge b = BuildBridge({{{{0.5f, 0.5f}}}, {}});
    EXPECT_TRUE(b.anchor(0)->AttemptMoveToNewPosition({0.0f, 0.0f}));
    EXPECT_EQ(At(b.anchor(0)), (Vector2{0.0f, 0.0f}));
    EXPECT_FALSE(b.anchor(0)->AttemptMoveToNewPosition({0.0f, 0.0f}));
}

// Dragged past the length of its wood piece, the anchor stops at the limit, in every direction
// and from every distance; the piece is never over-extended and the move never refused.
TEST_F(Moves, DragsPastTheLimitStopAtIt) {
    world()->snapEnabled = false;
    Bridge b = BuildBridge({{{{0, 0}}, {{0.3f, 0.7f}, true}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    AnchorBehaviourScript* a = b.anchor(0);
    BaseConnectingPiece* wood = b.piece(0);
    const Vector2 fixed = At(b.anchor(1));
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
        float distance = Random::Range(kWood + 0.001f, 30.0f);
        Vector2 target = fixed + Vector2{std::cos(angle), std::sin(angle)} * distance;
        if (!a->AttemptMoveToNewPosition(target)) {
            ++refused;
            continue;
        }
        float reached = Vector2::Distance(At(a), fixed);
        ASSERT_NEAR(reached, kWood, 1e-4f) << i;
        ASSERT_FALSE(wood->IsOverExtended()) << i;
        // It stops on the line toward the target.
        Vector2 dir = (target - fixed).normalized();
        ASSERT_NEAR(Vector2::Cross(dir, At(a) - fixed), 0.0f, 1e-4f) << i;
    }
    EXPECT_EQ(refused, 0);
}

// A drag to any spot within reach of every attached piece arrives exactly, with no correction.
TEST_F(Moves, DragsToLegalSpotsAlwaysArrive) {
    world()->snapEnabled = false;
    BridgePlan plan;
    plan.anchors = {{{0.0f, 1.0f}}, {{-1.0f, 0.0f}, true}, {{1.0f, 0.0f}, true}, {{0.0f, 2.5f}, true}};
    plan.pieces = {{0, 1, Brush::BrushSegment}, {0, 2, Brush::BrushSegment}, {0, 3, Brush::BrushSegmentStrong}};
    Bridge b = BuildBridge(plan);
    Frames(1);
    AnchorBehaviourScript* a = b.anchor(0);
    int refused = 0;
    int tried = 0;
    while (tried < 4000) {
        Vector2 target{Random::Range(-1.5f, 1.5f), Random::Range(-1.5f, 2.5f)};
        bool legal = true;
        for (size_t i = 0; i < 3; ++i) {
            const BaseConnectingPiece* p = b.piece(i);
            legal = legal && Vector2::Distance(target, At(b.anchor(i + 1))) < p->MaxObjectLength();
        }
        if (!legal) continue;
        ++tried;
        if (!a->AttemptMoveToNewPosition(target)) {
            ++refused;
            continue;
        }
        ASSERT_EQ(At(a), target);
        ASSERT_EQ(a->origin, target);
        for (size_t i = 0; i < 3; ++i) ASSERT_FALSE(b.piece(i)->highlightObject->activeSelf());
    }
    EXPECT_EQ(refused, 0);
}

// Two pieces that cannot both be satisfied: the corrections chase each other until the tenth.
TEST_F(Moves, UnreachableSpotIsRefusedAndTheAnchorReturns) {
    world()->snapEnabled = false;
    BridgePlan plan;
    plan.anchors = {{{0.0f, 1.0f}}, {{-2.25f, 0.0f}, true}, {{2.25f, 0.0f}, true}};
    plan.pieces = {{0, 1, Brush::BrushSegment}, {0, 2, Brush::BrushSegment}};
    Bridge b = BuildBridge(plan);
    Frames(1);
    EXPECT_FALSE(b.anchor(0)->AttemptMoveToNewPosition({0.0f, 3.0f}));
    EXPECT_EQ(At(b.anchor(0)), (Vector2{0.0f, 1.0f}));
    EXPECT_TRUE(b.piece(0)->highlightObject->activeSelf());
    Frames(20);
    EXPECT_FALSE(b.piece(0)->highlightObject->activeSelf());
}

// SetNewPosition works in the parent's frame, keeps the depth and refits every attached piece.
TEST_F(Moves, SetNewPositionRefitsThePieces) {
    Bridge b = BuildBridge({{{{0, 0}}, {{1, 0}}}, {{0, 1, Brush::BrushSegment}}});
    Frames(1);
    b.anchor(1)->SetNewPosition({1.0f, 1.0f}, false);
    EXPECT_EQ(b.anchor(1)->transform()->localPosition(), (Vector3{1.0f, 1.0f, -11.0f}));
    EXPECT_EQ(b.anchor(1)->origin, (Vector2{1.0f, 1.0f}));
    BaseConnectingPiece* p = b.piece(0);
    EXPECT_NEAR(p->transform()->position().x, 0.5f, 1e-6f);
    EXPECT_NEAR(p->transform()->position().y, 0.5f, 1e-6f);
    EXPECT_NEAR(p->startingDistance, std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(p->meshObject->transform()->localScale().x, std::sqrt(2.0f), 1e-6f);
    EXPECT_NEAR(p->transform()->eulerAngles().z, 45.0f, 1e-3f);
}

}  // namespace
}  // namespace vz::game::testing
