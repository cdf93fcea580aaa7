/*
 * Checks the arithmetic behind placing pieces and moving the view, which needs no world or engine
 * fixture because each result depends on the arguments alone. Tables pair inputs with results
 * worked out by hand, with many rows chosen just beside or exactly on a rounding or range limit.
 * Rounding of exact halves to the even neighbour recurs in snapping, comparing and the grid's
 * position.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "world/PlacementGrid.h"

namespace vz::game {
namespace {

// A coordinate is counted in quarters, rounded and turned back: 1.37 is 5.48 quarters, so 5, which
// is 1.25. Exact halves go to the even count: 0.375 is 1.5 quarters and becomes 2, or 0.5, while
// 0.625 is 2.5 quarters and also becomes 2.
TEST(PlacementGrid, SnapsEachCoordinateToQuartersWithHalvesToEven) {
    struct Row {
        float in;
        float out;
    };
    const std::vector<Row> rows{{1.37f, 1.25f}, {1.38f, 1.5f},   {0.125f, 0.0f},  {0.375f, 0.5f},  {0.625f, 0.5f},
                                {0.875f, 1.0f}, {-0.375f, -0.5f}, {2.5f, 2.5f},    {-7.12f, -7.0f}, {0.0f, 0.0f}};
    for (const Row& r : rows) {
        // The second coordinate is the negated input, so each row also shows that rounding is
        // symmetrical about zero and that the axes are treated separately.
        Vector2 s = PlacementGrid::Snap({r.in, -r.in});
        EXPECT_FLOAT_EQ(s.x, r.out) << r.in;
        EXPECT_FLOAT_EQ(s.y, -r.out) << r.in;
    }
}

// A point beyond the range is drawn back along its line to the reference: (3, 4) is 5 away, so a
// range of 2.5 halves it to (1.5, 2). Snapping may push such a point out again, as (1.5, 1.5) is
// 2.12 away for a range of 2, and it is then tried again with a shorter reach.
TEST(PlacementGrid, ClampKeepsPointsInRangeAndPullsOthersOntoTheGrid) {
    struct Row {
        Vector2 pos, ref;
        float range;
        bool snap;
        Vector2 expected;
    };
    const std::vector<Row> rows{
        // Within range, and exactly at it: unchanged, not even snapped.
        {{1.1f, 0.0f}, {0.0f, 0.0f}, 2.0f, true, {1.1f, 0.0f}},
        {{2.0f, 0.0f}, {0.0f, 0.0f}, 2.0f, true, {2.0f, 0.0f}},
        // Too far along x: the point at the range is already a grid point.
        {{5.0f, 0.0f}, {0.0f, 0.0f}, 2.0f, true, {2.0f, 0.0f}},
        // Without snapping the exact point at the range.
        {{3.0f, 4.0f}, {0.0f, 0.0f}, 2.5f, false, {1.5f, 2.0f}},
        // Diagonal: (1.414, 1.414) snaps to (1.5, 1.5), too far twice; the shrinking reach gives (1.25, 1.25).
        {{4.0f, 4.0f}, {0.0f, 0.0f}, 2.0f, true, {1.25f, 1.25f}},
    };
    for (const Row& r : rows) {
        Vector2 got = PlacementGrid::ClampToRange(r.pos, r.ref, r.range, r.snap);
        // Holds whether or not the result was snapped: the range takes precedence over the grid.
        EXPECT_LE(Vector2::Distance(got, r.ref), r.range + 1e-5f);
        EXPECT_NEAR(got.x, r.expected.x, 1e-5f);
        EXPECT_NEAR(got.y, r.expected.y, 1e-5f);
    }
}

TEST(PlacementGrid, ClampAroundAnOffGridReferenceFallsBackToThreeQuartersOfTheRange) {
    // Every grid point near (0.1, 0.1) is further than 0.1 away, so all ten are rejected.
    const Vector2 ref{0.1f, 0.1f};
    Vector2 got = PlacementGrid::ClampToRange({1.0f, 0.1f}, ref, 0.1f, true);
    // Three quarters of 0.1 is 0.075. The nearest grid point, (0, 0), is 0.141 away, so the result
    // has to lie off the grid, which the next check confirms.
    EXPECT_NEAR(Vector2::Distance(got, ref), 0.075f, 1e-5f);
    EXPECT_NE(PlacementGrid::Snap(got), got);
}

// The limit between 45 and 60 degrees is 52.5, so 52 turns down and 53 turns up. Starting from (1,
// 2) and not the origin shows that the angle is measured at the road's own start.
TEST(PlacementGrid, RoadsTurnToTheNearestFifteenDegreesKeepingTheirLength) {
    struct Row {
        float degrees;  // from the horizontal
        float steered;
    };
    const std::vector<Row> rows{{52.0f, 45.0f}, {53.0f, 60.0f}, {7.0f, 0.0f}, {8.0f, 15.0f}, {-52.0f, -45.0f}, {175.0f, 180.0f}};
    const Vector2 from{1.0f, 2.0f};
    for (const Row& r : rows) {
        const float rad = r.degrees * 3.14159265f / 180.0f;
        Vector2 to = from + Vector2{std::cos(rad), std::sin(rad)} * 2.0f;
        Vector2 got = PlacementGrid::SteerRoad(from, to) - from;
        const float srad = r.steered * 3.14159265f / 180.0f;
        EXPECT_NEAR(got.magnitude(), 2.0f, 1e-4f) << r.degrees;
        EXPECT_NEAR(got.x, 2.0f * std::cos(srad), 1e-4f) << r.degrees;
        EXPECT_NEAR(got.y, 2.0f * std::sin(srad), 1e-4f) << r.degrees;
    }
}

TEST(PlacementGrid, ComparesAtAPrecisionWithHalvesToEven) {
    // Both sides are multiplied by the precision and rounded before they are compared: 2.004
    // becomes 200 and equals 2, while 2.006 becomes 201 and is greater.
    EXPECT_TRUE(PlacementGrid::FloatALessEqualThanB(2.004f, 2.0f, 100));
    EXPECT_FALSE(PlacementGrid::FloatALessEqualThanB(2.006f, 2.0f, 100));
    // 0.5 and 1.5 hundredths round to 0 and 2.
    EXPECT_TRUE(PlacementGrid::FloatALessEqualThanB(0.5f, 0.0f, 1));
    EXPECT_FALSE(PlacementGrid::FloatALessEqualThanB(1.5f, 1.0f, 1));
}

TEST(PlacementGrid, FingerDistanceIsFortyPixels) {
    // The first argument spans half the screen's height. With 5 units over 360 pixels, 40 pixels
    // come to about 0.56 units.
    EXPECT_FLOAT_EQ(PlacementGrid::FingerDistance(5.0f, 720.0f), 5.0f * 40.0f / 360.0f);
    EXPECT_FLOAT_EQ(PlacementGrid::FingerDistance(10.0f, 1080.0f), 10.0f * 40.0f / 540.0f);
    EXPECT_FLOAT_EQ(PlacementGrid::FingerDistance(0.0f, 720.0f), 0.0f);
}

// On the 1280 by 720 screen the side margins are 100 pixels wide and the bottom one 150 high. The
// margin line itself does not pan, and the axes are independent, so a corner pans both ways. Full
// speed is 0.2 sideways and 0.1 up or down.
TEST(PlacementGrid, EdgePanMovesAtFullSpeedInsideTheMargins) {
    struct Row {
        Vector2 pointer;
        float w, h;
        Vector2 pan;
    };
    const std::vector<Row> rows{
        {{99.0f, 360.0f}, 1280, 720, {-0.2f, 0.0f}},   // 1 pixel inside the left margin
        {{100.0f, 360.0f}, 1280, 720, {0.0f, 0.0f}},   // on the margin line
        {{1180.0f, 360.0f}, 1280, 720, {0.0f, 0.0f}},
        {{1180.5f, 360.0f}, 1280, 720, {0.2f, 0.0f}},
        {{1279.9f, 360.0f}, 1280, 720, {0.2f, 0.0f}},
        {{640.0f, 149.95f}, 1280, 720, {0.0f, -0.05f}},  // slower only in the last twentieth pixel
        {{640.0f, 10.0f}, 1280, 720, {0.0f, -0.1f}},
        {{640.0f, 571.0f}, 1280, 720, {0.0f, 0.1f}},
        {{5.0f, 5.0f}, 1280, 720, {-0.2f, -0.1f}},
        // A screen smaller than both margins: the top test is made second and wins.
        {{50.0f, 100.0f}, 200, 200, {-0.2f, 0.1f}},
    };
    for (const Row& r : rows) {
        Vector2 got = PlacementGrid::EdgePan(r.pointer, r.w, r.h);
        EXPECT_NEAR(got.x, r.pan.x, 1e-4f) << r.pointer.x << "," << r.pointer.y;
        EXPECT_NEAR(got.y, r.pan.y, 1e-4f) << r.pointer.x << "," << r.pointer.y;
    }
}

TEST(PlacementGrid, GridFollowsTheCameraInHundredUnitSteps) {
    struct Row {
        Vector3 camera;
        Vector3 grid;
    };
    // The position is rounded to whole hundreds, so the grid stays still while the camera moves
    // within a step. Halves go to the even hundred: 250 gives 200 and -150 gives -200.
    const std::vector<Row> rows{{{49.0f, -49.0f, -30.0f}, {0.0f, 0.0f, -10.0f}},
                                {{51.0f, 151.0f, -30.0f}, {100.0f, 200.0f, -10.0f}},
                                {{250.0f, -150.0f, -30.0f}, {200.0f, -200.0f, -10.0f}}};
    for (const Row& r : rows) {
        Vector3 got = PlacementGrid::GridPositionFor(r.camera);
        EXPECT_FLOAT_EQ(got.x, r.grid.x);
        EXPECT_FLOAT_EQ(got.y, r.grid.y);
        EXPECT_FLOAT_EQ(got.z, r.grid.z);
    }
    EXPECT_FLOAT_EQ(PlacementGrid::GridAlpha(true), 0.1f);
    EXPECT_FLOAT_EQ(PlacementGrid::GridAlpha(false), 0.03f);
}

}  // namespace
}  // namespace vz::game
