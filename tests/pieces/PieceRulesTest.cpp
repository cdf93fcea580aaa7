/*
 * Checks the length, price and anchor rules of bridge pieces at three levels of set-up. The brush
 * and type tables are static lookups and need no scene, the length rules run on a piece between
 * two bare objects, and the start-up rules run on a built bridge that has been given a frame.
 * Length links the middle tests: it comes from the two build anchors, is put on a hundredths grid,
 * and that value then decides both over-extension and cost. Start-up may swap the anchors, so
 * those tests compare with the drawn order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BridgeBuilder.h"
#include "engine/scene/GameObject.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Type = BaseGamePiece::ObjectType;
using Piece = BaseConnectingPiece;

TEST(PieceTables, LookupsByBrushAndType) {
    struct Row {
        int brush;
        float maxLength, tracerMax, tracerIdeal;
        Type type;
    };
    // Brushes with no piece type, such as 3, 8 and the negative -1, get the defaults: length 1,
    // tracing 1 and Type::Count. Brush 9 has an ideal tracing length, 2, below its maximum of 4.
    const std::vector<Row> rows = {
        {0, 2.0f, 2, 2, Type::Road},       {1, 2.03f, 2, 2, Type::Segment},   {2, 4.06f, 4, 4, Type::SegmentStrong},
        {3, 1.0f, 1, 1, Type::Count},      {4, 4.06f, 4, 4, Type::Piston},    {5, 1.0f, 1, 1, Type::Count},
        {6, 999.0f, 4, 4, Type::Rope},     {7, 999.0f, 4, 4, Type::Suspension}, {8, 1.0f, 1, 1, Type::Count},
        {9, 999.0f, 4, 2, Type::CableStrong}, {10, 1.0f, 1, 1, Type::Count},  {13, 1.0f, 1, 1, Type::Count},
        {-1, 1.0f, 1, 1, Type::Count},
    };
    for (const Row& r : rows) {
        auto brush = static_cast<Brush>(r.brush);
        EXPECT_EQ(Piece::MaxObjectLengthForBrushType(brush), r.maxLength) << r.brush;
        EXPECT_EQ(Piece::MaxLineTracingLengthForBrushType(brush), r.tracerMax) << r.brush;
        EXPECT_EQ(Piece::IdealLineTracingLengthForBrushType(brush), r.tracerIdeal) << r.brush;
        EXPECT_EQ(Piece::BrushToObjectType(brush), r.type) << r.brush;
    }

    struct TypeRow {
        int type;
        float maxLength;
        Brush brush;
    };
    // The way back is not one to one: types 6 and 7 both give BrushSuspension, and types without a
    // brush, here 0, 9 and 42, give BrushCount and length 1.
    const std::vector<TypeRow> types = {
        {0, 1.0f, Brush::BrushCount},          {1, 2.0f, Brush::BrushRoad},
        {2, 2.03f, Brush::BrushSegment},       {3, 4.06f, Brush::BrushSegmentStrong},
        {4, 4.06f, Brush::BrushPiston},        {5, 999.0f, Brush::BrushRope},
        {6, 999.0f, Brush::BrushSuspension},   {7, 999.0f, Brush::BrushSuspension},
        {8, 999.0f, Brush::BrushCableStrong},  {9, 1.0f, Brush::BrushCount},
        {42, 1.0f, Brush::BrushCount},
    };
    for (const TypeRow& r : types) {
        auto type = static_cast<Type>(r.type);
        EXPECT_EQ(Piece::MaxObjectLengthForType(type), r.maxLength) << r.type;
        EXPECT_EQ(Piece::ObjectTypeToBrush(type), r.brush) << r.type;
    }
}

// A free piece between two bare anchor objects, for the length rules without a world.
struct LoosePiece {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* go = GameObject::Create("piece");
    Piece* piece = go->AddComponent<Piece>();

    // Anchors are assigned directly and no frame is run, so start-up does not reorder them: a
    // stays anchorA wherever it lies.
    LoosePiece(Type type, Vector2 pa, Vector2 pb) {
        piece->objectType = type;
        piece->anchorA = a;
        piece->anchorB = b;
        a->transform()->SetPosition(pa);
        b->transform()->SetPosition(pb);
    }
};

using LengthRules = vz::testing::EngineTest;

// At each material's limit on the 1/100 grid: exactly the maximum passes, one hundredth more
// does not, and the price of that length is the truncated float product.
TEST_F(LengthRules, OverExtensionAndPriceAtMaterialLimits) {
    struct Row {
        Type type;
        float length;
        bool overExtended;
        int32_t cost;
    };
    // Over-extension is judged on the gridded length: 2.004 becomes 2.00 and passes, 2.006 becomes
    // 2.01 and fails. Cost uses the same value, for example 4.07 * 450 = 1831.5, cut to 1831. The
    // last row pins the float arithmetic: 1.15f lies just below 1.15, so a double product with 200
    // would be cut to 229, while the float product rounds to 230.
    const std::vector<Row> rows = {
        {Type::Road, 2.0f, false, 400},          {Type::Road, 2.004f, false, 400},
        {Type::Road, 2.006f, true, 402},         {Type::Road, 2.01f, true, 402},
        {Type::Segment, 2.03f, false, 365},      {Type::Segment, 2.034f, false, 365},
        {Type::Segment, 2.04f, true, 367},       {Type::SegmentStrong, 4.06f, false, 1827},
        {Type::SegmentStrong, 4.07f, true, 1831}, {Type::Piston, 4.06f, false, 3045},
        {Type::Piston, 4.07f, true, 3052},       {Type::Rope, 50.0f, false, 11000},
        {Type::Road, 1.15f, false, 230},
    };
    for (const Row& r : rows) {
        LoosePiece p(r.type, {0.0f, 0.0f}, {r.length, 0.0f});
        EXPECT_EQ(p.piece->IsOverExtended(), r.overExtended) << static_cast<int>(r.type) << " " << r.length;
        Brush brush = Piece::ObjectTypeToBrush(r.type);
        EXPECT_EQ(WorldBehaviourScript::GetCostFor(brush, p.piece->GetLength()), r.cost)
            << static_cast<int>(r.type) << " " << r.length;
    }
}

TEST_F(LengthRules, LengthsAreOnTheHundredthsGridAndNeedBothAnchors) {
    LoosePiece p(Type::Segment, {0.0f, 0.0f}, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(p.piece->GetLength(), 1.41f);
    // Without simulation anchors the current length is the build length.
    EXPECT_FLOAT_EQ(p.piece->GetCurrentLength(), 1.41f);
    // The piece's own object still sits at the origin, like a. The build anchors remain 1.41
    // apart, so a result of 0 shows that the simulation pair is now being read.
    p.piece->simulationAnchorA = p.a;
    p.piece->simulationAnchorB = p.go;
    EXPECT_FLOAT_EQ(p.piece->GetCurrentLength(), 0.0f);

    // One missing anchor makes the length 0, and a length of 0 can't exceed a limit.
    p.piece->anchorB = nullptr;
    EXPECT_EQ(p.piece->GetLength(), 0.0f);
    EXPECT_FALSE(p.piece->IsOverExtended());
}

TEST_F(LengthRules, CorrectionVectorPullsBackToTheMaximum) {
    LoosePiece p(Type::Segment, {1.0f, 1.0f}, {2.0f, 1.0f});
    GameObject* stranger = GameObject::Create("C");
    struct Row {
        GameObject* moved;
        Vector2 to;
        Vector2 expected;
    };
    // The result is the excess over the 2.03 limit, pointing away from the anchor that stays, so
    // subtracting it from the requested position lands on the limit. Fourth row: (1, 1) to (4, 5)
    // is 5 long, which leaves 2.97 along (0.6, 0.8). An object that is neither anchor gives zero
    // at any distance.
    const std::vector<Row> rows = {
        {p.a, {4.03f, 1.0f}, {-0.0f, 0.0f}},  // moving A: measured from B at (2, 1); within reach
        {p.a, {5.03f, 1.0f}, {1.0f, 0.0f}},   // 3.03 from B: one metre too far, along +x
        {p.b, {1.0f, -3.03f}, {0.0f, -2.0f}},  // moving B: measured from A, straight down
        {p.b, {1.0f + 3.0f, 1.0f + 4.0f}, {0.6f * 2.97f, 0.8f * 2.97f}},
        {p.b, {1.0f, 1.0f}, {0.0f, 0.0f}},     // onto the other anchor: zero length is legal
        {stranger, {100.0f, 100.0f}, {0.0f, 0.0f}},
        {nullptr, {100.0f, 100.0f}, {0.0f, 0.0f}},
    };
    for (const Row& r : rows) {
        Vector2 c = p.piece->CorrectPositionForAnchor(r.moved, r.to);
        EXPECT_NEAR(c.x, r.expected.x, 1e-5f) << r.to.x << "," << r.to.y;
        EXPECT_NEAR(c.y, r.expected.y, 1e-5f) << r.to.x << "," << r.to.y;
    }
    EXPECT_EQ(p.piece->GetOtherAnchor(p.a), p.b);
    EXPECT_EQ(p.piece->GetOtherAnchor(p.b), p.a);
    EXPECT_EQ(p.piece->GetOtherAnchor(stranger), nullptr);
    // Still midway between (1, 1) and (2, 1): the correction calls work out a vector and move
    // neither anchor.
    Vector2 mid = p.piece->GetMidPoint();
    EXPECT_FLOAT_EQ(mid.x, 1.5f);
    EXPECT_FLOAT_EQ(mid.y, 1.0f);
}

using Creation = PiecesTest;

// Start-up puts anchor A on the left whichever way the piece was drawn; equal x keeps the order.
TEST_F(Creation, AnchorAEndsOnTheLeft) {
    struct Row {
        Vector2 from, to;
        bool swapped;
    };
    // Only x decides: (2, 1) to (1.5, 2) is swapped because 1.5 < 2, whatever the heights are.
    const std::vector<Row> rows = {
        {{0, 0}, {1, 0}, false}, {{1, 0}, {0, 0}, true},   {{0, 0}, {0, 1}, false},
        {{0, 1}, {0, 0}, false}, {{2, 1}, {1.5f, 2}, true}, {{-1, 0}, {-0.5f, -1}, false},
    };
    for (const Row& r : rows) {
        Bridge b = BuildBridge({{{r.from}, {r.to}}, {{0, 1}}});
        Frames(1);
        Piece* piece = b.piece(0);
        ASSERT_NE(piece, nullptr);
        GameObject* first = b.anchor(0)->gameObject();
        GameObject* second = b.anchor(1)->gameObject();
        EXPECT_EQ(piece->anchorA.get(), r.swapped ? second : first) << r.from.x << "," << r.from.y;
        EXPECT_EQ(piece->anchorB.get(), r.swapped ? first : second);
        EXPECT_EQ(piece->simulationAnchorA, piece->anchorA);
        EXPECT_EQ(piece->simulationAnchorB, piece->anchorB);
        Vector2 mid = (r.from + r.to) / 2.0f;
        EXPECT_NEAR(piece->origin.x, mid.x, 1e-6f);
        EXPECT_NEAR(piece->origin.y, mid.y, 1e-6f);
        // This distance is not put on the hundredths grid: (2, 1) to (1.5, 2) must give 1.11803,
        // where a gridded length would be 1.12.
        EXPECT_NEAR(piece->startingDistance, Vector2::Distance(r.from, r.to), 1e-6f);
        // The mesh, one unit long, is stretched to the piece and turned from A toward B.
        Vector2 d = BaseGamePiece::PlanePosition(piece->anchorB.get()) - BaseGamePiece::PlanePosition(piece->anchorA.get());
        EXPECT_NEAR(piece->meshObject->transform()->localScale().x, d.magnitude(), 1e-6f);
        Vector3 right = piece->transform()->right();
        EXPECT_NEAR(right.x, d.normalized().x, 1e-5f);
        EXPECT_NEAR(right.y, d.normalized().y, 1e-5f);
        // Rows reuse spots such as (0, 0), so both anchors are removed and a frame is run before
        // the next bridge is built.
        world()->RemoveGameObject(b.anchor(0)->gameObject());
        world()->RemoveGameObject(b.anchor(1)->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace vz::game::testing
