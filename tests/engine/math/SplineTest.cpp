/*
 * Checks that Spline passes through its control points, bends smoothly at them and copes with too
 * few points or odd parameters. The parameter runs from 0 to 1 over the whole curve, with equal
 * shares for the segments.
 */
#include <gtest/gtest.h>

#include "engine/math/Spline.h"

namespace vz {

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(Spline, PassesThroughEveryControlPoint) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, 4, -1}, {6, 0, 0}};
    for (bool closed : {false, true}) {
        Spline spline(points, closed);
        int segments = spline.segmentCount();
        EXPECT_EQ(segments, closed ? 5 : 4);
        for (int i = 0; i <= segments; ++i) {
            // A closed spline has an extra segment back to the start: with five points, i = 5
            // wraps to point 0 at t = 1.
            Vector3 expected = points[size_t(i) % points.size()];
            ExpectNear(spline.PointAt(float(i) / float(segments)), expected);
        }
    }
}

TEST(Spline, TangentIsContinuousAcrossKnots) {
    Spline spline(std::vector<Vector3>{{0, 0, 0}, {2, 3, 0}, {5, 3, 0}, {6, 0, 0}});
    const float h = 1e-3f;
    for (int knot = 1; knot <= 2; ++knot) {
        float t = float(knot) / 3.0f;
        // Slopes taken just before and just after the knot should agree. The tolerance is wide
        // because a step of 0.001 leaves some curvature in both.
        Vector3 before = (spline.PointAt(t) - spline.PointAt(t - h)) / h;
        Vector3 after = (spline.PointAt(t + h) - spline.PointAt(t)) / h;
        ExpectNear(before, after, 0.1f);
    }
}

TEST(Spline, TwoPointsMakeAStraightEvenlyPacedLine) {
    const Vector2 ends[] = {{1, 1}, {5, 3}};
    Spline spline{std::span<const Vector2>(ends)};
    std::vector<Vector2> samples = spline.Sample2D(5);
    ASSERT_EQ(samples.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        // Five samples include both ends, so there are four steps between them.
        Vector2 expected = Vector2::LerpUnclamped(ends[0], ends[1], float(i) / 4.0f);
        EXPECT_NEAR(samples[size_t(i)].x, expected.x, 1e-5f);
        EXPECT_NEAR(samples[size_t(i)].y, expected.y, 1e-5f);
    }
}

TEST(Spline, DegenerateInputsAndParameters) {
    EXPECT_EQ(Spline().PointAt(0.5f), Vector3::zero());
    EXPECT_TRUE(Spline().Sample(3).empty());
    Spline single(std::vector<Vector3>{{2, 3, 4}});
    EXPECT_EQ(single.PointAt(0.7f), Vector3(2, 3, 4));

    Spline spline(std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {2, 1, 0}});
    EXPECT_TRUE(spline.Sample(0).empty());
    EXPECT_TRUE(spline.Sample(-3).empty());
    ASSERT_EQ(spline.Sample(1).size(), 1u);
    EXPECT_EQ(spline.Sample(1)[0], Vector3(0, 0, 0));
    EXPECT_EQ(spline.PointAt(-1.0f), Vector3(0, 0, 0));
    EXPECT_EQ(spline.PointAt(2.0f), Vector3(2, 1, 0));
    // NaN fails ordinary comparisons and could slip through a plain clamp; it has to land on the
    // start.
    EXPECT_EQ(spline.PointAt(std::nanf("")), Vector3(0, 0, 0));
}

}  // namespace vz
