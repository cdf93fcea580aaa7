/*
 * Checks the suspension arc as a live piece: the chain of anchors and segments it makes between
 * two end anchors, and what becomes of that chain when the sag is dragged, other pieces attach,
 * the arc is deleted or a run starts. Most tests build an arc through the fixture, which waits for
 * the start-up frames, then compare the arc's lists with positions in the scene. The order of the
 * inner anchors is the main rule, checked by equal link lengths after each reshape. The arc keeps
 * the sag as signed segmentHeight: positive hangs below a level chord, negative arches above it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BridgeBuilder.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "pieces/PistonAndSuspensionTemplates.h"
#include "pieces/SuspensionBehaviourScript.h"
#include "pieces/SuspensionMoveHandleComponent.h"
#include "pieces/SuspensionSegmentBehaviorScript.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;

class SuspensionArcs : public PiecesTest {
protected:
    // The base set-up runs first, and the templates are registered again for each test before its
    // body builds a bridge.
    void SetUp() override {
        PiecesTest::SetUp();
        PistonAndSuspensionTemplates::RegisterAll();
    }

    // An arc between two level anchors; the chain is made in the arc's start-up and the segments'
    // own start-up runs a frame later.
    SuspensionBehaviourScript* Arc(Vector2 a, Vector2 b) {
        // The bridge is kept in the fixture so that a test can still reach the end anchors after
        // the arc is gone. A second call replaces it.
        bridge = BuildBridge({{{a, true}, {b, true}}, {{0, 1, Brush::BrushSuspension}}});
        // Null if the piece is not an arc; the first test asserts against that.
        auto* arc = dynamic_cast<SuspensionBehaviourScript*>(bridge.piece(0));
        Frames(2);
        return arc;
    }

    static Vector2 At(const Handle<GameObject>& h) { return h->transform()->position().xy(); }

    // The chain from A through the inner anchors to B, in the arc's list order.
    std::vector<Vector2> Chain(SuspensionBehaviourScript* arc) const {
        // With no inner anchors this is just A and B, so the result has at least two points and
        // ExpectEvenChain can read chain[0] and chain[1].
        std::vector<Vector2> chain{At(arc->anchorA)};
        for (const auto& h : arc->_anchors) chain.push_back(At(h));
        chain.push_back(At(arc->anchorB));
        return chain;
    }

    // On the circle and evenly spaced, as the list orders them and as the segments join them:
    // anchors out of order give links of different lengths.
    static void ExpectEvenChain(SuspensionBehaviourScript* arc, const std::vector<Vector2>& chain) {
        const float link = Vector2::Distance(chain[0], chain[1]);
        for (size_t i = 0; i + 1 < chain.size(); ++i) {
            EXPECT_NEAR(Vector2::Distance(chain[i], chain[i + 1]), link, 2e-3f) << "link " << i;
            // The radius carries the sign of the sag, so an arch has a negative one and needs fabs
            // before it is compared with a distance.
            EXPECT_NEAR(Vector2::Distance(chain[i], arc->origin), std::fabs(arc->circleRadius), 2e-3f) << i;
        }
        // Goes through the segments' own end anchors, not the list, so a segment joined to the
        // wrong neighbour fails even when the list itself is in order.
        for (const auto& h : arc->_segments) {
            auto* segment = h->GetComponent<BaseConnectingPiece>();
            EXPECT_NEAR(Vector2::Distance(At(segment->anchorA), At(segment->anchorB)), link, 2e-3f) << h->name();
        }
    }

    Bridge bridge;
};

TEST_F(SuspensionArcs, ChordOfFourHangsThreeSegmentsOnTwoGeneratedAnchors) {
    // The starting sag is a tenth of the chord, 0.4. The radius is (0.4 + 16 / 1.6) / 2 = 5.2,
    // which puts the centre 5.2 - 0.4 = 4.8 above the chord. The arc is about 4.106 long, and at
    // no more than 2 per segment that takes three.
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->segmentHeight, 0.4f, 1e-6f);
    EXPECT_NEAR(arc->circleRadius, 5.2f, 1e-5f);
    EXPECT_NEAR(arc->circleFinishAngle - arc->circleStartAngle, 45.2397f, 1e-3f);
    EXPECT_EQ(arc->_pieceCount, 3);
    EXPECT_NEAR(arc->origin.x, 2.0f, 1e-5f);
    EXPECT_NEAR(arc->origin.y, 4.8f, 1e-5f);
    // The arc's object, and the handle with it, sit at the arc's lowest point.
    EXPECT_NEAR(arc->transform()->position().x, 2.0f, 1e-6f);
    EXPECT_NEAR(arc->transform()->position().y, -0.4f, 1e-6f);
    EXPECT_EQ(arc->transform()->position().z, 0.0f);
    EXPECT_TRUE(arc->movingHandle->activeSelf());

    ASSERT_EQ(arc->_anchors.size(), 2u);
    const Vector2 expected[] = {{1.3175f, -0.3550f}, {2.6825f, -0.3550f}};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(At(arc->_anchors[i]).x, expected[i].x, 1e-3f);
        EXPECT_NEAR(At(arc->_anchors[i]).y, expected[i].y, 1e-3f);
        auto* anchor = arc->_anchors[i]->GetComponent<AnchorBehaviourScript>();
        EXPECT_EQ(anchor->parentObject.get(), arc->gameObject());
        EXPECT_FALSE(anchor->isMovable);
        EXPECT_TRUE(anchor->isPartOfSuspension);
        EXPECT_FALSE(anchor->isKinematic);
        // One segment on either side; a segment that failed to attach, or attached twice, changes
        // the count.
        EXPECT_EQ(anchor->GetAttachedObjectsCount(), 2);
    }

    ASSERT_EQ(arc->_segments.size(), 3u);
    // The expected ends in chain order, A to B. Asking for the other anchor checks both ends
    // without fixing which of them the segment calls anchorA; the const_cast is there only because
    // the call takes a non-const pointer.
    const GameObject* ends[][2] = {{arc->anchorA.get(), arc->_anchors[0].get()},
                                   {arc->_anchors[0].get(), arc->_anchors[1].get()},
                                   {arc->_anchors[1].get(), arc->anchorB.get()}};
    for (size_t i = 0; i < 3; ++i) {
        auto* segment = arc->_segments[i]->GetComponent<SuspensionSegmentBehaviorScript>();
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->objectType, Type::SuspensionSegment);
        EXPECT_EQ(segment->parentObject.get(), arc->gameObject());
        EXPECT_TRUE(segment->IsPartOfSuspensionBridge());
        EXPECT_FALSE(segment->CanBeDeleted());
        EXPECT_EQ(segment->GetOtherAnchor(const_cast<GameObject*>(ends[i][0])), ends[i][1]) << i;
        // The straight link is 2 * 5.2 * sin(7.54 degrees), about 1.365, a little less than its
        // share of the arc, 1.369. The tolerance admits both.
        EXPECT_NEAR(segment->GetLength(), 1.37f, 0.011f) << i;
    }
    EXPECT_EQ(world()->_suspensionSegments.size(), 3u);
    // Only the two generated anchors are in this list. The end anchors are not, which is why it
    // can be empty after the arc is deleted.
    EXPECT_EQ(world()->_anchors.size(), 2u);
    ExpectEvenChain(arc, Chain(arc));

    auto save = arc->GetSaveParameters();
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->objectType, 6);
    EXPECT_NEAR(save->origin.y, 4.8f, 1e-5f);
    EXPECT_EQ(save->parentID, -1);
}

TEST_F(SuspensionArcs, ShortChordsGiveOneOrTwoSegments) {
    bridge = BuildBridge({{{{0, 0}, true}, {{1.9f, 0}, true}, {{10, 0}, true}, {{12, 0}, true}},
                          {{0, 1, Brush::BrushSuspension}, {2, 3, Brush::BrushSuspension}}});
    Frames(2);
    struct Case {
        size_t piece;
        size_t segments;
    };
    // The first arc is 1.9 * 1.02645 = 1.95 long and fits one segment, so it has no inner anchor.
    // The second is 2.05 long and needs two segments with one anchor between them.
    for (const Case& c : {Case{0, 1}, Case{1, 2}}) {
        auto* arc = dynamic_cast<SuspensionBehaviourScript*>(bridge.piece(c.piece));
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->_segments.size(), c.segments) << c.piece;
        EXPECT_EQ(arc->_anchors.size(), c.segments - 1) << c.piece;
        ExpectEvenChain(arc, Chain(arc));
    }
    // Both arcs live in the same world, so the list holds 1 + 2 segments.
    EXPECT_EQ(world()->_suspensionSegments.size(), 3u);
}

TEST_F(SuspensionArcs, SagHandleReshapesTheArcAndKeepsTheSegmentCount) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    auto* handle = arc->movingHandle->GetComponent<SuspensionMoveHandleComponent>();
    ASSERT_NE(handle, nullptr);
    struct Case {
        float amount, sag;
    };
    // From 0.4: to 0.7, to 0.07 (made 0.1), to 0.03 (kept), to 5 (held at 2), to -3 (an arch, -2).
    const Case cases[] = {{0.3f, 0.7f}, {-0.63f, 0.1f}, {-0.07f, 0.03f}, {4.97f, 2.0f}, {-5.0f, -2.0f}, {1.5f, -0.5f}};
    for (const Case& c : cases) {
        handle->MoveHandleVerticallyBy(c.amount);
        EXPECT_NEAR(arc->segmentHeight, c.sag, 1e-5f) << c.amount;
        EXPECT_NEAR(arc->transform()->position().y, -c.sag, 1e-5f);
        // The count is fixed when the chain is made. At sag 2 the arc is a half circle 6.28 long,
        // which a fresh count would split into four segments; the existing three stretch instead.
        EXPECT_EQ(arc->_pieceCount, 3);
        ASSERT_EQ(arc->_anchors.size(), 2u);
        ExpectEvenChain(arc, Chain(arc));
        for (const auto& h : arc->_anchors) {
            EXPECT_LT(At(h).y * c.sag, 0.0f) << "below the chord for a sag, above for an arch";
            // Reshaping moves the anchors in x and y only and must leave their depth alone.
            EXPECT_EQ(h->transform()->position().z, -11.0f);
            auto* anchor = h->GetComponent<AnchorBehaviourScript>();
            // The anchor's stored origin has to move together with its transform, or the two would
            // disagree about where the anchor is.
            EXPECT_EQ(anchor->origin, At(h));
        }
        for (const auto& h : arc->_segments) {
            auto* segment = h->GetComponent<BaseConnectingPiece>();
            // The mesh is scaled along x to the current distance between the segment's anchors, so
            // it has to be updated on each drag as well.
            EXPECT_NEAR(segment->meshObject->transform()->localScale().x,
                        Vector2::Distance(At(segment->anchorA), At(segment->anchorB)), 1e-4f);
        }
    }
}

// The radius formula divides by the sag, so a flat arc has no finite circle. The sag is still
// stored as 0, but the anchors keep their last good places and no NaN may get into their origins.
TEST_F(SuspensionArcs, ZeroSagLeavesTheAnchorsWhereTheyWere) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    const std::vector<Vector2> before = Chain(arc);
    arc->MoveHandleVerticallyBy(-0.4f);
    EXPECT_EQ(arc->segmentHeight, 0.0f);
    const std::vector<Vector2> after = Chain(arc);
    // Compared exactly, with no tolerance, because the anchors must not be moved at all.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i], before[i]);
    for (const auto& h : arc->_anchors) EXPECT_TRUE(std::isfinite(h->GetComponent<AnchorBehaviourScript>()->origin.x));
}

// A tall arc's middle anchors lie further out than its end anchors, so their x order is not their
// order along the chain; reshaping must keep each anchor at its own place in the chain.
TEST_F(SuspensionArcs, SteepArcKeepsItsChainInOrder) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {0.3f, 9.0f});
    // The chord is 9.005, the arc about 9.24, so there are five segments and four inner anchors.
    ASSERT_EQ(arc->_anchors.size(), 4u);
    std::vector<float> xs;
    for (const auto& h : arc->_anchors) xs.push_back(At(h).x);
    // Sorting the anchors by x would put the second one after the fourth and cross the links; this
    // guards the layout that makes such a mistake visible.
    EXPECT_GT(xs[1], xs[3]) << "the layout this test needs: x order differs from chain order";
    ExpectEvenChain(arc, Chain(arc));
    // The drags accumulate, and the third reaches the limit of 2. The 0.0 drag reshapes the arc to
    // the sag it already has, which must not disturb the order either.
    for (float amount : {0.3f, 0.0f, 1.0f, -0.2f}) {
        arc->MoveHandleVerticallyBy(amount);
        ExpectEvenChain(arc, Chain(arc));
    }
}

TEST_F(SuspensionArcs, OtherPiecesOnAnInnerAnchorHideTheHandle) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    GameObject* inner = arc->_anchors[0].get();
    // An ordinary piece from a generated anchor back to the arc's own end is enough to lock the
    // arc.
    GameObject* wood = world()->ConnectAnchors(inner, arc->anchorA.get(), Brush::BrushSegment);
    ASSERT_NE(wood, nullptr);
    EXPECT_FALSE(arc->CanBeMoved());
    // An explicit request to show the handle does not override the lock, and neither does the
    // refresh below.
    arc->SetMovingHandleVisible(true);
    EXPECT_FALSE(arc->movingHandle->activeSelf());
    arc->RefreshHandleVisibility();
    EXPECT_FALSE(arc->movingHandle->activeSelf());

    // Removing the piece brings the handle back within this call: no frame is run and no refresh
    // is asked for here.
    world()->RemoveGameObject(wood);
    EXPECT_TRUE(arc->CanBeMoved());
    EXPECT_TRUE(arc->movingHandle->activeSelf());
}

TEST_F(SuspensionArcs, DeletingTheArcRemovesEverythingItMade) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    // Handles are copied out first, since the arc's lists go away with the arc: two anchors and
    // three segments.
    std::vector<Handle<GameObject>> made = arc->_anchors;
    made.insert(made.end(), arc->_segments.begin(), arc->_segments.end());
    ASSERT_EQ(made.size(), 5u);
    Handle<GameObject> arcObject(arc->gameObject());
    world()->RemoveGameObject(arc->gameObject());
    Frames(1);
    EXPECT_EQ(arcObject.get(), nullptr);
    for (const auto& h : made) EXPECT_EQ(h.get(), nullptr);
    EXPECT_TRUE(world()->_anchors.empty());
    EXPECT_TRUE(world()->_suspensionSegments.empty());
    EXPECT_TRUE(world()->_suspensions.empty());
    // The end anchors were built by the plan, not by the arc, so they survive, with nothing left
    // attached to them.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_NE(bridge.anchor(i), nullptr);
        EXPECT_EQ(bridge.anchor(i)->GetAttachedObjectsCount(), 0);
    }
}

TEST_F(SuspensionArcs, ArcFromALoadMakesNothing) {
    // Built without the Arc helper, because that runs the start-up frames and the chain would
    // exist before the flag could be set.
    bridge = BuildBridge({{{{0, 0}, true}, {{4, 0}, true}}, {{0, 1, Brush::BrushSuspension}}});
    auto* arc = dynamic_cast<SuspensionBehaviourScript*>(bridge.piece(0));
    arc->SetCreatingFromUserProgressLoad(true);
    Frames(2);
    EXPECT_TRUE(arc->_anchors.empty());
    EXPECT_TRUE(arc->_segments.empty());
    EXPECT_TRUE(world()->_suspensionSegments.empty());
    // The load flag suppresses only the chain; the arc still computes its sag and places its own
    // object.
    EXPECT_NEAR(arc->transform()->position().y, -0.4f, 1e-6f);
    arc->MoveHandleVerticallyBy(0.2f);  // nothing to move
}

TEST_F(SuspensionArcs, SegmentsCarryTheRun) {
    SuspensionBehaviourScript* arc = Arc({0, 0}, {4, 0});
    StartRun();
    EXPECT_FALSE(arc->movingHandle->activeSelf());
    EXPECT_TRUE(arc->isSimulating);
    for (const auto& h : arc->_segments) {
        auto* segment = h->GetComponent<SuspensionSegmentBehaviorScript>();
        EXPECT_EQ(segment->breakingPoint, 1800.0f);
        ASSERT_NE(segment->distanceJoint.get(), nullptr);
        // The joint limits only the greatest distance, so a segment can go slack like a rope but
        // resists being stretched.
        EXPECT_TRUE(segment->distanceJoint->maxDistanceOnly());
    }
    for (const auto& h : arc->_anchors) EXPECT_NE(h->GetComponent<Rigidbody2D>(), nullptr);
    Frames(30);
    // Stopping has to undo what the run changed on the arc: the flag clears and the handle shows
    // again. The segments outlive the run, as the read of the first one below relies on.
    world()->StopSimulation();
    EXPECT_FALSE(arc->isSimulating);
    EXPECT_TRUE(arc->movingHandle->activeSelf());
    const Color broken = arc->_segments[0]->GetComponent<SuspensionSegmentBehaviorScript>()->GetBrokenColor();
    EXPECT_FLOAT_EQ(broken.r, 30.0f / 255.0f);
    EXPECT_EQ(broken.a, 1.0f);
}

}  // namespace
}  // namespace vz::game::testing
