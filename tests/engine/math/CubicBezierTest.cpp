#include <cmath>

#include <gtest/gtest.h>

#include "engine/math/CubicBezier.h"

namespace vz {
namespace {

TEST(CubicBezier, PassesThroughItsEndsAndBlendsTheInnerPointsBetween) {
    CubicBezier c{{0, 0}, {1, 2}, {-1, 2}, {4, 0}};
    EXPECT_EQ(c.PointAt(0.0f), (Vector2{0, 0}));
    EXPECT_EQ(c.PointAt(1.0f), (Vector2{4, 0}));
    // At the middle: (a + 3 p1 + 3 p2 + b) / 8 with p1 = (1, 2), p2 = (3, 2).
    Vector2 mid = c.PointAt(0.5f);
    EXPECT_FLOAT_EQ(mid.x, 2.0f);
    EXPECT_FLOAT_EQ(mid.y, 1.5f);
}

TEST(CubicBezier, LengthOfAChordAndOfAQuarterCircle) {
    CubicBezier straight{{1, 1}, {0, 0}, {0, 0}, {4, 5}};
    EXPECT_TRUE(straight.IsStraight());
    EXPECT_FLOAT_EQ(straight.Length(), 5.0f);

    // The usual four-point quarter circle of radius 10 is within 0.03 % of 5 pi.
    const float k = 0.5522847f * 10.0f;
    CubicBezier quarter{{10, 0}, {0, k}, {k, 0}, {0, 10}};
    EXPECT_FALSE(quarter.IsStraight());
    EXPECT_NEAR(quarter.Length(), 5.0f * 3.14159265f, 0.005f);
    // A coarse sampling cuts the corners and comes out shorter.
    EXPECT_LT(quarter.Length(2), quarter.Length());
}

TEST(CubicBezier, TinyOffsetsCountAsStraight) {
    EXPECT_TRUE((CubicBezier{{0, 0}, {0.000009f, 0}, {0, 0}, {1, 0}}.IsStraight()));
    EXPECT_FALSE((CubicBezier{{0, 0}, {0.00002f, 0}, {0, 0}, {1, 0}}.IsStraight()));
}

}  // namespace
}  // namespace vz
