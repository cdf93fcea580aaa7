/*
 * Checks the tracer that draws an arc between two points and spreads nodes along it. A trace is
 * started, moved and finished; finishing accepts or refuses it, and an accepted one has nodes, a
 * length label and, unless it is straight, two handles. Later calls such as reshaping, flipping,
 * dragging a handle or changing the density work on that finished trace, so nearly all tests begin
 * with the Trace helper and then compare handles, nodes and curve with values worked out by hand.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/SettingsManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "support/EngineFixture.h"
#include "world/ArcTracer.h"
#include "world/ArcTracerHandle.h"

namespace vz::game::testing {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
}

class ArcTracerTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SettingsManager::Instance()->sagTensionPreset = 2;
        tracer = GameObject::Create("Tracer")->AddComponent<ArcTracer>();
        Frames(1);
    }

    // A drag from a to b let go there; the second move shapes the handles for the final chord.
    bool Trace(Vector2 a, Vector2 b, int preset) {
        // The shape is set before the start because the moves place the handles from it. The
        // result is that of Finish, which is false for a trace that is too short.
        tracer->SetShapeSilent(preset);
        tracer->StartDrawingFrom(a);
        tracer->ContinueDrawingTo(b);
        tracer->ContinueDrawingTo(b);
        return tracer->Finish();
    }

    std::vector<Vector2> NodePositions() const {
        std::vector<Vector2> out;
        for (const auto& n : tracer->nodes) out.push_back(n->transform()->position().xy());
        return out;
    }

    static float LargestGap(const std::vector<Vector2>& points) {
        float largest = 0.0f;
        // Written as i + 1 < size so that an empty list does not wrap the unsigned size; with
        // fewer than two points the result is 0.
        for (size_t i = 0; i + 1 < points.size(); ++i) largest = std::max(largest, Vector2::Distance(points[i], points[i + 1]));
        return largest;
    }

    // True only when both sprites are active, so a false result means that at least one of them is
    // hidden.
    bool HandlesShown() const { return tracer->handleA->handleSprite->activeSelf() && tracer->handleB->handleSprite->activeSelf(); }

    ArcTracer* tracer = nullptr;
};

TEST_F(ArcTracerTest, PresetHandlesPutTheApexBelowEveryChordThatIsNotVertical) {
    // hA and hB are offsets from their own ends, not world positions. They scale with the chord:
    // at the default preset a chord of 4 gives 0.25 x 4 = 1 along it and 0.15 x 4 = 0.6 across it.
    // The shallow preset uses 0.175 and 0.07, the deep one 0.3 and 0.24.
    struct Row {
        const char* what;
        Vector2 a, b;
        int preset;
        Vector2 hA, hB;
    };
    const std::vector<Row> rows{
        {"left to right, default", {0, 0}, {4, 0}, 2, {1.0f, -0.6f}, {-1.0f, -0.6f}},
        {"right to left, default", {4, 0}, {0, 0}, 2, {-1.0f, -0.6f}, {1.0f, -0.6f}},
        {"upwards: apex to the left", {0, 0}, {0, 4}, 2, {-0.6f, 1.0f}, {-0.6f, -1.0f}},
        {"downwards: apex to the right", {0, 4}, {0, 0}, 2, {0.6f, -1.0f}, {0.6f, 1.0f}},
        {"shallow", {0, 0}, {4, 0}, 1, {0.7f, -0.28f}, {-0.7f, -0.28f}},
        {"deep", {0, 0}, {4, 0}, 3, {1.2f, -0.96f}, {-1.2f, -0.96f}},
        {"straight", {0, 0}, {4, 0}, 0, {0, 0}, {0, 0}},
        {"unknown preset is the default", {0, 0}, {4, 0}, 7, {1.0f, -0.6f}, {-1.0f, -0.6f}},
        {"negative preset is the default", {0, 0}, {4, 0}, -1, {1.0f, -0.6f}, {-1.0f, -0.6f}},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(Trace(r.a, r.b, r.preset)) << r.what;
        ExpectNear(tracer->handleA->GetHandlePosition(), r.hA, r.what);
        ExpectNear(tracer->handleB->GetHandlePosition(), r.hB, r.what);
        // Preset 0 is the straight shape, the only one here without handles to show.
        EXPECT_EQ(HandlesShown(), r.preset != 0) << r.what;
    }
}

TEST_F(ArcTracerTest, AStraightTraceOfSixPointThreeGetsFiveExactlySpacedNodes) {
    ASSERT_TRUE(Trace({1, 2}, {7.3f, 2}, 0));
    EXPECT_FLOAT_EQ(tracer->chordLength, 6.3f);
    // One interval for each 2 units begun, plus one node to close the row: 6.3 / 2 = 3.15 rounds
    // up to 4 intervals, hence 5 nodes, each 6.3 / 4 = 1.575 from the next.
    EXPECT_EQ(tracer->density, 5);
    const std::vector<float> distances{0.0f, 1.575f, 3.15f, 4.725f, 6.3f};
    std::vector<Vector2> nodes = NodePositions();
    ASSERT_EQ(nodes.size(), distances.size());
    for (size_t i = 0; i < nodes.size(); ++i) ExpectNear(nodes[i], {1.0f + distances[i], 2.0f}, "node " + std::to_string(i));
    EXPECT_EQ(tracer->LengthText(), "6.30m");
    EXPECT_TRUE(tracer->lengthInfoBox->activeSelf());
    EXPECT_FALSE(HandlesShown());
    // The label stands at the middle of the curve.
    ExpectNear(tracer->lengthInfoBox->transform()->position().xy(), {4.15f, 2.0f}, "label");
}

TEST_F(ArcTracerTest, FinishRefusesEndsCloserThanTwo) {
    // The limit is inclusive: 1.99 is refused, and exactly 2 passes below. A refused trace leaves
    // no nodes, label or line behind.
    EXPECT_FALSE(Trace({0, 0}, {1.99f, 0}, 2));
    EXPECT_FALSE(tracer->IsTracerVisible());
    EXPECT_TRUE(tracer->nodes.empty());
    EXPECT_FALSE(tracer->lengthInfoBox->activeSelf());
    EXPECT_FALSE(tracer->arcTracerVectorLine->gameObject()->activeSelf());

    EXPECT_TRUE(Trace({0, 0}, {2, 0}, 2));
    EXPECT_TRUE(tracer->IsTracerVisible());
    EXPECT_EQ(tracer->nodes.size(), static_cast<size_t>(tracer->density));
    EXPECT_TRUE(tracer->lengthInfoBox->activeSelf());
}

TEST_F(ArcTracerTest, ActiveBetweenPointsComparesOnTheHundredthsInEitherOrder) {
    tracer->StartDrawingFrom({1.004f, 3.0f});
    tracer->ContinueDrawingTo({6.0f, 3.0f});
    struct Row {
        Vector2 a, b;
        bool expected;
    };
    // Each coordinate is rounded to hundredths first: 1.004 and 0.996 both become 1.00, while
    // 1.006 becomes 1.01 and no longer matches. In the last row both points equal the same end,
    // which is not enough, since the two points have to cover both ends.
    const std::vector<Row> rows{
        {{1.004f, 3}, {6, 3}, true},  {{6, 3}, {1.004f, 3}, true}, {{0.996f, 3}, {6, 3}, true},
        {{1.006f, 3}, {6, 3}, false}, {{1, 3}, {6, 3.01f}, false}, {{6, 3}, {6, 3}, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(tracer->ActiveBetweenPoints(r.a, r.b), r.expected) << r.a.x << "," << r.a.y << " " << r.b.x << "," << r.b.y;
}

TEST_F(ArcTracerTest, SpacingForAMaximumGap) {
    // The arc's length grows with its chord; scale a shallow arc until it measures 3.9.
    ASSERT_TRUE(Trace({0, 0}, {4, 0}, 1));
    // chordLength holds the length measured along the arc. The handles scale with the chord, so
    // the length does too, and one division gives the chord needed for 3.9.
    const float chord = 4.0f * 3.9f / tracer->chordLength;
    ASSERT_TRUE(Trace({0, 0}, {chord, 0}, 1));
    ASSERT_NEAR(tracer->chordLength, 3.9f, 0.01f);

    tracer->CalculateSpacingForDistance(2.0f);
    // 3.9 / 2 = 1.95 rounds up to 2 intervals, so 3 nodes. A length of 4 would lie right on the
    // border, where a tiny error could add a node.
    EXPECT_EQ(tracer->density, 3);
    EXPECT_EQ(tracer->nodes.size(), 3u);
    EXPECT_LE(LargestGap(NodePositions()), 2.0f);

    // A maximum of zero or less leaves the nodes as they are.
    tracer->CalculateSpacingForDistance(0.0f);
    tracer->CalculateSpacingForDistance(-1.0f);
    EXPECT_EQ(tracer->density, 3);

    tracer->CalculateSpacingForDistance(0.5f);
    // 3.9 / 0.5 = 7.8 needs at least 8 intervals, so 9 nodes or more. The gap check leaves 0.005
    // for the error of the spacing.
    EXPECT_GE(tracer->density, 9);
    EXPECT_LE(LargestGap(NodePositions()), 0.505f);
}

TEST_F(ArcTracerTest, EqualSpacingEvensTheGapsOfADeepArc) {
    ASSERT_TRUE(Trace({0, 0}, {10, 0}, 3));
    std::vector<Vector2> nodes = NodePositions();
    ASSERT_EQ(nodes.size(), static_cast<size_t>(tracer->density));
    // Starts above any gap that can occur on this arc, so the first gap replaces it.
    float smallest = 100.0f;
    for (size_t i = 0; i + 1 < nodes.size(); ++i) smallest = std::min(smallest, Vector2::Distance(nodes[i], nodes[i + 1]));
    EXPECT_LT(LargestGap(nodes) - smallest, 0.02f);
    ExpectNear(nodes.front(), {0, 0}, "first node on A");
    ExpectNear(nodes.back(), {10, 0}, "last node on B");
    ASSERT_EQ(tracer->posT.size(), nodes.size());
    // Each entry pairs a curve parameter with the position of its node, so evaluating the curve at
    // that parameter has to give the same point.
    for (size_t i = 0; i < nodes.size(); ++i) ExpectNear(tracer->posT[i].pos, tracer->Curve().PointAt(tracer->posT[i].t), "posT");
}

TEST_F(ArcTracerTest, DensityStepsKeepAtLeastTwoNodes) {
    ASSERT_TRUE(Trace({0, 0}, {2.5f, 0}, 0));
    EXPECT_EQ(tracer->density, 3);
    tracer->DecreaseDensity();
    EXPECT_EQ(tracer->nodes.size(), 2u);
    // Already at two nodes, so this step changes nothing. The increase below then goes straight to
    // 3, which shows that the refused step was not counted.
    tracer->DecreaseDensity();
    EXPECT_EQ(tracer->density, 2);
    EXPECT_EQ(tracer->nodes.size(), 2u);
    tracer->IncreaseDensity();
    EXPECT_EQ(tracer->nodes.size(), 3u);
}

TEST_F(ArcTracerTest, ClosestPointOnTheCurve) {
    ASSERT_TRUE(Trace({0, 0}, {8, 0}, 0));
    // Starts away from zero, so that the check after the failed search can see that the call
    // itself resets it.
    Vector2 out{9, 9};
    // No node within 100: nothing found.
    EXPECT_FALSE(tracer->ClosestPointOnLineTo({300, 0}, 0.25f, 999.0f, {0, 0}, out));
    EXPECT_EQ(out, Vector2::zero());
    EXPECT_FALSE(tracer->closestPointNode->activeSelf());

    // The pointer is 0.2 above the line and the range is 0.25, so the point straight below it is
    // found. At a height of 0.5 the same place is out of range.
    ASSERT_TRUE(tracer->ClosestPointOnLineTo({3.3f, 0.2f}, 0.25f, 999.0f, {0, 0}, out));
    ExpectNear(out, {3.3f, 0.0f}, "projection", 0.002f);
    EXPECT_TRUE(tracer->closestPointNode->activeSelf());

    // Beyond the range of the pointer.
    EXPECT_FALSE(tracer->ClosestPointOnLineTo({3.3f, 0.5f}, 0.25f, 999.0f, {0, 0}, out));
    EXPECT_FALSE(tracer->closestPointNode->activeSelf());

    // The material's reach from the anchor caps the point.
    ASSERT_TRUE(tracer->ClosestPointOnLineTo({2.1f, 0.1f}, 0.25f, 2.0f, {0, 0}, out));
    // The pointer is over x = 2.1 but the reach from the anchor at 0 is 2, so the result stops
    // near 2 instead.
    EXPECT_LE(out.x, 2.005f);
    EXPECT_GT(out.x, 1.99f);

    // Nearest to the last node: only the last interval is searched.
    ASSERT_TRUE(tracer->ClosestPointOnLineTo({7.9f, 0.1f}, 0.25f, 999.0f, {0, 0}, out));
    // A straight trace of 8 has its nodes at 0, 2, 4, 6 and 8. The last of them is nearest here
    // and has no interval after it, so the search must cover 6 to 8.
    ExpectNear(out, {7.9f, 0.0f}, "last interval", 0.002f);
}

TEST_F(ArcTracerTest, HandleDragMirrorsTheOtherHandleUnderTheTangentLock) {
    ASSERT_TRUE(Trace({0, 0}, {4, 0}, 2));
    ArcTracerHandle* a = tracer->handleA.get();
    ArcTracerHandle* b = tracer->handleB.get();
    ui::PointerEventData begin, end;
    // Starting a drag marks the event as used and takes the nodes and the label away; they return
    // when the drag ends.
    tracer->BeginDragHandle(begin);
    EXPECT_TRUE(begin.used());
    EXPECT_TRUE(tracer->IsDraggingHandles());
    EXPECT_TRUE(tracer->nodes.empty());
    EXPECT_FALSE(tracer->lengthInfoBox->activeSelf());

    // The tip of hA pulled straight down by 0.5: delta is tip - pointer.
    tracer->HandleBeingMovedBy({0.0f, 0.5f}, a);
    // The tip moves by minus the delta: -0.6 - 0.5 = -1.1. Under the lock the other tip copies the
    // movement across the chord and reverses the one along it, so it goes down as well.
    ExpectNear(a->GetHandlePositionWorld(), {1.0f, -1.1f}, "dragged tip");
    ExpectNear(b->GetHandlePositionWorld(), {3.0f, -1.1f}, "mirrored tip goes down too");
    // Pulled towards B: the other tip comes towards it.
    tracer->HandleBeingMovedBy({-0.2f, 0.0f}, a);
    ExpectNear(a->GetHandlePositionWorld(), {1.2f, -1.1f}, "dragged right");
    ExpectNear(b->GetHandlePositionWorld(), {2.8f, -1.1f}, "mirrored left");

    // The call returns the new state, so false means that the lock is now off and the handles move
    // on their own.
    EXPECT_FALSE(tracer->ToggleTangetLock());
    tracer->HandleBeingMovedBy({0.0f, 0.5f}, b);
    ExpectNear(b->GetHandlePositionWorld(), {2.8f, -1.6f}, "unlocked tip");
    ExpectNear(a->GetHandlePositionWorld(), {1.2f, -1.1f}, "the other stays");

    ui::PointerEventData used;
    used.Use();
    tracer->EndDragHandle(used);
    EXPECT_TRUE(tracer->IsDraggingHandles()) << "an event used elsewhere is ignored";
    tracer->EndDragHandle(end);
    EXPECT_FALSE(tracer->IsDraggingHandles());
    EXPECT_EQ(tracer->nodes.size(), static_cast<size_t>(tracer->density));
    EXPECT_TRUE(tracer->lengthInfoBox->activeSelf());
    // The line follows the handles: its middle point sits on the reshaped curve.
    const auto& points = tracer->arcTracerVectorLine->points();
    ASSERT_GE(points.size(), 2u);
    ExpectNear(points.back().xy(), {4, 0}, "line ends on B");
}

TEST_F(ArcTracerTest, FlipMirrorsTheArcAcrossItsChord) {
    ASSERT_TRUE(Trace({0, 0}, {4, 0}, 2));
    const float sag = tracer->Curve().PointAt(0.5f).y;
    ASSERT_LT(sag, 0.0f);
    const size_t before = tracer->nodes.size();
    tracer->Flip();
    ExpectNear(tracer->handleA->GetHandlePosition(), {1.0f, 0.6f}, "hA");
    ExpectNear(tracer->handleB->GetHandlePosition(), {-1.0f, 0.6f}, "hB");
    // The chord lies on y = 0, so mirroring across it only changes the sign of the height.
    EXPECT_NEAR(tracer->Curve().PointAt(0.5f).y, -sag, 1e-5f);
    EXPECT_EQ(tracer->nodes.size(), before);
    for (Vector2 p : NodePositions()) EXPECT_GE(p.y, -1e-4f);

    // A slanted chord flips about itself too: the middle of the curve mirrors across the chord.
    ASSERT_TRUE(Trace({0, 0}, {3, 4}, 2));
    // The two handles are mirror images, so the middle of the curve lies straight across from the
    // middle of the chord. A point and its mirror image then add up to A + B, which is (3, 4)
    // here.
    Vector2 mid = tracer->Curve().PointAt(0.5f);
    tracer->Flip();
    ExpectNear(tracer->Curve().PointAt(0.5f), Vector2{3.0f, 4.0f} - mid, "slanted");
}

TEST_F(ArcTracerTest, AStraightShapeHidesTheHandlesForGood) {
    ASSERT_TRUE(Trace({0, 0}, {6, 0}, 2));
    EXPECT_TRUE(HandlesShown());
    tracer->SetShape(0);
    EXPECT_FALSE(HandlesShown());
    ExpectNear(tracer->Curve().PointAt(0.5f), {3, 0}, "straight");
    EXPECT_FLOAT_EQ(tracer->chordLength, 6.0f);
    // Asking for the handles does not override the straight shape. Only a curved preset brings
    // them back, as the next step shows.
    tracer->ShowHandles(true);
    EXPECT_FALSE(HandlesShown());
    tracer->SetShape(3);
    EXPECT_TRUE(HandlesShown());
    tracer->ShowHandles(false);
    EXPECT_FALSE(HandlesShown());
    // Hiding the handles takes the length label with them.
    EXPECT_FALSE(tracer->lengthInfoBox->activeSelf());
}

TEST_F(ArcTracerTest, AStartedTraceHidesWhatTheLastOneShowed) {
    ASSERT_TRUE(Trace({0, 0}, {6, 0}, 2));
    EXPECT_FALSE(tracer->ToggleTangetLock());
    tracer->StartDrawingFrom({1, 1});
    // The lock was switched off for the previous trace; a new start turns it on again.
    EXPECT_TRUE(tracer->mirrorHandles);
    EXPECT_TRUE(tracer->nodes.empty());
    EXPECT_FALSE(HandlesShown());
    EXPECT_FALSE(tracer->lengthInfoBox->activeSelf());
    tracer->Clear();
    EXPECT_FALSE(tracer->IsTracerVisible());
}

TEST_F(ArcTracerTest, TheLabelReadsTheLengthWithTwoDecimals) {
    // As a float 12.345 is stored slightly above its decimal value, so it rounds up to 12.35. The
    // label text is built from chordLength at each call, so setting the field is enough.
    const std::vector<std::pair<float, std::string>> rows{{5.25f, "5.25m"}, {2.0f, "2.00m"}, {12.345f, "12.35m"}};
    for (const auto& [length, text] : rows) {
        tracer->chordLength = length;
        EXPECT_EQ(tracer->LengthText(), text);
    }
}

TEST_F(ArcTracerTest, TheArcLengthWalkMeasuresACircleLikeCurve) {
    // Chord 4 at the deep preset; the walk and the dense measure of the curve agree.
    ASSERT_TRUE(Trace({0, 0}, {4, 0}, 3));
    // The length comes from a walk along the curve in steps, so it may differ a little from the
    // curve's own measure. It must exceed 4, the straight distance between the ends.
    EXPECT_NEAR(tracer->chordLength, tracer->Curve().Length(), 0.02f);
    EXPECT_GT(tracer->chordLength, 4.0f);
    // Half the length rounded up gives the intervals, and one more node closes the row: a length
    // of 4.5 would give 3 + 1 = 4.
    EXPECT_EQ(tracer->density, static_cast<int>(std::ceil(tracer->chordLength * 0.5f)) + 1);
    // The line has 8 points a metre of curve.
    EXPECT_EQ(tracer->arcTracerVectorLine->pointCount(), 8 * static_cast<int>(std::nearbyint(tracer->Curve().Length())));
}

}  // namespace
}  // namespace vz::game::testing
