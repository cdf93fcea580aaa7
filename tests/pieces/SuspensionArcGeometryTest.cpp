#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pieces/SuspensionArcGeometry.h"

namespace vz::game::testing {
namespace {

using Geometry = SuspensionArcGeometry;

std::vector<Vector2> Chain(Vector2 a, const std::vector<Vector2>& inner, Vector2 b) {
    std::vector<Vector2> chain{a};
    chain.insert(chain.end(), inner.begin(), inner.end());
    chain.push_back(b);
    return chain;
}

// Every point on the circle, every segment of the chain the same length: the anchors are in order
// along the arc. Points out of order make a chain whose links differ.
void ExpectEvenChainOnCircle(const Geometry::Circle& circle, const std::vector<Vector2>& chain, const char* label) {
    const float r = std::fabs(circle.radius);
    for (const Vector2& p : chain) EXPECT_NEAR(Vector2::Distance(p, circle.centre), r, 2e-4f * (1.0f + r)) << label;
    const float link = Vector2::Distance(chain[0], chain[1]);
    for (size_t i = 1; i + 1 < chain.size(); ++i)
        EXPECT_NEAR(Vector2::Distance(chain[i], chain[i + 1]), link, 1e-3f) << label << " link " << i;
}

TEST(SuspensionArcGeometry, ChordOfFourGivesTheKnownCircle) {
    const Vector2 a{0, 0}, b{4, 0};
    const float h = 0.4f;
    Geometry::Circle c = Geometry::Calculate(a, b, {2, 0}, h);
    EXPECT_NEAR(c.radius, 5.2f, 1e-5f);
    EXPECT_NEAR(c.centralAngle, 45.2397f, 1e-3f);
    EXPECT_NEAR(c.startAngle, -90.0f - 45.2397f / 2.0f, 1e-3f);
    EXPECT_NEAR(c.finishAngle, -90.0f + 45.2397f / 2.0f, 1e-3f);
    EXPECT_NEAR(c.centre.x, 2.0f, 1e-6f);
    EXPECT_NEAR(c.centre.y, 4.8f, 1e-5f);
    EXPECT_NEAR(Geometry::ArcLength(c), 4.1057f, 1e-3f);
    EXPECT_EQ(Geometry::PieceCount(Geometry::ArcLength(c), 2.0f), 3);

    std::vector<Vector2> inner = Geometry::InnerPoints(c, 3);
    ASSERT_EQ(inner.size(), 2u);
    // From A to B, symmetric about the middle, 0.355 below the chord.
    EXPECT_NEAR(inner[0].x, 1.3175f, 1e-3f);
    EXPECT_NEAR(inner[1].x, 2.6825f, 1e-3f);
    EXPECT_NEAR(inner[0].y, -0.3550f, 1e-3f);
    EXPECT_NEAR(inner[1].y, inner[0].y, 1e-5f);
    ExpectEvenChainOnCircle(c, Chain(a, inner, b), "chord 4");
    // The handle sits at the lowest point of the arc.
    Vector2 lowest = Geometry::PointAt(c, -90.0f);
    EXPECT_NEAR(lowest.x, 2.0f, 1e-5f);
    EXPECT_NEAR(lowest.y, -h, 1e-5f);
}

TEST(SuspensionArcGeometry, FirstSagSetsTheSegmentCount) {
    struct Case {
        float chord;
        int32_t pieces;
    };
    // The first arc is 1.02645 chords long and segments are at most 2 along it.
    const Case cases[] = {{1.0f, 1}, {1.9f, 1}, {1.94f, 1}, {1.95f, 2}, {2.0f, 2}, {3.9f, 3}, {4.0f, 3}, {5.9f, 4}, {12.0f, 7}};
    for (const Case& k : cases) {
        Geometry::Circle c = Geometry::Calculate({0, 0}, {k.chord, 0}, {k.chord / 2, 0}, Geometry::kInitialSagFraction * k.chord);
        EXPECT_NEAR(Geometry::ArcLength(c) / k.chord, 1.02645f, 1e-4f) << k.chord;
        EXPECT_EQ(Geometry::PieceCount(Geometry::ArcLength(c), 2.0f), k.pieces) << k.chord;
        EXPECT_EQ(Geometry::InnerPoints(c, k.pieces).size(), static_cast<size_t>(k.pieces - 1)) << k.chord;
    }
}

TEST(SuspensionArcGeometry, PieceCountRoundsUpOnlyForARemainder) {
    EXPECT_EQ(Geometry::PieceCount(4.0f, 2.0f), 2);
    EXPECT_EQ(Geometry::PieceCount(4.001f, 2.0f), 3);
    EXPECT_EQ(Geometry::PieceCount(0.0f, 2.0f), 0);
    EXPECT_EQ(Geometry::PieceCount(NAN, 2.0f), 0);
    EXPECT_EQ(Geometry::PieceCount(INFINITY, 2.0f), 0);
}

// Wherever the single-quadrant angle is right (sag within half the chord), the full-circle one
// agrees with it exactly.
TEST(SuspensionArcGeometry, FullCircleAngleAgreesWithTheSingleQuadrantOneWithinHalfTheChord) {
    struct Case {
        Vector2 a, b;
        float h;
    };
    const Case cases[] = {{{0, 0}, {4, 0}, 0.4f},  {{0, 0}, {4, 0}, -0.4f}, {{-1, 2}, {3, -1}, 1.2f},
                          {{0, 0}, {3, 3}, -2.0f}, {{0, 0}, {4, 0}, 1.99f}, {{2, 5}, {2.5f, 9}, 0.05f}};
    for (const Case& k : cases) {
        const Vector2 d = k.b - k.a;
        const float chord = d.magnitude();
        Geometry::Circle c = Geometry::Calculate(k.a, k.b, (k.a + k.b) / 2.0f, k.h);
        const float r = (k.h + chord * chord / (4.0f * k.h)) / 2.0f;
        const float theta = 2.0f * std::atan((chord / 2.0f) / (r - k.h)) * Geometry::kRad2Deg;
        EXPECT_EQ(c.radius, r) << k.h;
        EXPECT_FLOAT_EQ(c.centralAngle, theta) << k.h;
        ExpectEvenChainOnCircle(c, Chain(k.a, Geometry::InnerPoints(c, 4), k.b), "within half");
    }
}

// Past half the chord the arc is more than a half circle; its points stay in order from A to B on
// the sag's side of the chord, where the single-quadrant angle would fold them back across it.
TEST(SuspensionArcGeometry, DeepSagKeepsTheChainInOrder) {
    struct Case {
        float chord;
        float h;
    };
    const Case cases[] = {{3.9f, 2.0f}, {3.9f, -2.0f}, {4.0f, -2.0f}, {4.0f, 2.0f}, {2.0f, 2.0f}, {1.0f, -2.0f}};
    for (const Case& k : cases) {
        const Vector2 a{1, 1}, b{1 + k.chord, 1};
        Geometry::Circle c = Geometry::Calculate(a, b, {1 + k.chord / 2, 1}, k.h);
        EXPECT_GE(std::fabs(c.centralAngle), 180.0f - 1e-3f) << k.chord << " " << k.h;
        std::vector<Vector2> inner = Geometry::InnerPoints(c, 6);
        ExpectEvenChainOnCircle(c, Chain(a, inner, b), "deep");
        for (const Vector2& p : inner) EXPECT_LT((p.y - 1.0f) * k.h, 0.0f) << k.chord << " " << k.h;
        EXPECT_LT(Vector2::Distance(inner.front(), a), Vector2::Distance(inner.front(), b));
        EXPECT_NEAR(Geometry::PointAt(c, -90.0f).y, 1.0f - k.h, 1e-4f);
    }
}

TEST(SuspensionArcGeometry, ZeroSagGivesPointsThatAreNotFinite) {
    Geometry::Circle c = Geometry::Calculate({0, 0}, {4, 0}, {2, 0}, 0.0f);
    EXPECT_FALSE(std::isfinite(Geometry::ArcLength(c)));
    for (const Vector2& p : Geometry::InnerPoints(c, 3)) EXPECT_FALSE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(SuspensionArcGeometry, DraggedSag) {
    struct Case {
        float h, amount, result;
    };
    const Case cases[] = {
        {0.4f, 0.3f, 0.7f},    {0.4f, -0.33f, 0.1f},  {0.4f, -0.37f, 0.03f}, {0.4f, 4.6f, 2.0f},
        {0.4f, -3.4f, -2.0f},  {0.0f, -0.07f, -0.1f}, {0.0f, -0.05f, -0.05f}, {0.0f, 0.1f, 0.1f},
        {-1.9f, -0.5f, -2.0f}, {0.4f, -0.4f, 0.0f},
    };
    for (const Case& k : cases) EXPECT_NEAR(Geometry::DraggedSag(k.h, k.amount), k.result, 1e-6f) << k.h << " " << k.amount;
}

}  // namespace
}  // namespace vz::game::testing
