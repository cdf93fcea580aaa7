/*
 * Checks Triangulator by measuring its output instead of expecting particular triangles, since an
 * outline can be cut up in several valid ways. ExpectTiles does the measuring with three small
 * geometry helpers, and the tests feed it concave outlines and outlines with collinear or repeated
 * points, in both windings. Degenerate outlines must give an empty list, and a self-crossing one
 * must at least give usable indices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Triangulator.h"

namespace vz {

namespace {

// Shoelace sum, positive for a counter-clockwise outline. j trails i by one and starts at the last
// point, which brings in the closing edge.
double SignedArea(const std::vector<Vector2>& outline) {
    double area = 0;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        area += double(outline[j].x) * outline[i].y - double(outline[i].x) * outline[j].y;
    }
    return area / 2;
}

// Half the cross product of two edges, so (0, 0), (1, 0), (0, 1) gives 0.5 and the reverse order
// -0.5.
double TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return ((double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x)) / 2;
}

// Even-odd test: each edge crossed by a ray from p towards larger x flips the answer. The first
// condition requires the edge to span p.y, so level edges are skipped before the division by b.y -
// a.y.
bool Inside(const std::vector<Vector2>& outline, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        Vector2 a = outline[i], b = outline[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

std::vector<Vector2> Reversed(std::vector<Vector2> v) { return {v.rbegin(), v.rend()}; }

// Counter-clockwise triangles that exactly tile the outline: equal total area and no triangle
// outside it catches both gaps and overlaps.
void ExpectTiles(const std::vector<Vector2>& outline, const char* what) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
    // outline.
    std::vector<int> indices = Triangulator::Triangulate(outline);
    ASSERT_EQ(indices.size() % 3, 0u) << what;
    ASSERT_FALSE(indices.empty()) << what;
    double total = 0;
    for (size_t t = 0; t < indices.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            ASSERT_GE(indices[t + k], 0) << what;
            ASSERT_LT(indices[t + k], int(outline.size())) << what;
        }
        Vector2 a = outline[size_t(indices[t])], b = outline[size_t(indices[t + 1])], c = outline[size_t(indices[t + 2])];
        double area = TriangleArea(a, b, c);
        EXPECT_GT(area, 0.0) << what << ": triangle " << t / 3 << " is not counter-clockwise";
        total += area;
        EXPECT_TRUE(Inside(outline, (a + b + c) / 3.0f)) << what << ": triangle " << t / 3 << " lies outside";
    }
    // The tolerance scales with the area; a fixed 1e-4 would accept anything for the "tiny"
    // outline, whose area is below 1e-6. The absolute value allows for clockwise outlines.
    EXPECT_NEAR(total, std::fabs(SignedArea(outline)), 1e-4 * std::fabs(SignedArea(outline))) << what;
}

}  // namespace

TEST(Triangulator, ConcaveOutlinesAreTiledInEitherWinding) {
    struct Case { const char* what; std::vector<Vector2> outline; };
    const Case cases[] = {
        {"L shape", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"comb", {{0, 0}, {7, 0}, {7, 3}, {6, 3}, {6, 1}, {5, 1}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3},
                  {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
        {"star", {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1},
                  {-1, 1}}},
        {"bridge deck with a notch", {{-10, 0}, {10, 0}, {10, 2}, {1, 2}, {0, 0.5f}, {-1, 2}, {-10, 2}}},
        {"tiny", {{0, 0}, {0.001f, 0}, {0.001f, 0.001f}, {0.0005f, 0.0002f}, {0, 0.001f}}},
    };
    for (const Case& c : cases) {
        ExpectTiles(c.outline, c.what);
        ExpectTiles(Reversed(c.outline), c.what);
        // A simple outline of n corners splits into n - 2 triangles: the L shape has 6 corners, so
        // 4 triangles and 12 indices.
        EXPECT_EQ(Triangulator::Triangulate(c.outline).size(), (c.outline.size() - 2) * 3) << c.what;
    }
}

TEST(Triangulator, CollinearAndRepeatedPointsAreHandled) {
    struct Case { const char* what; std::vector<Vector2> outline; };
    const Case cases[] = {
        {"midpoints on every edge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}},
        {"many points on one edge", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}}},
        {"repeated corner", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}},
        {"collinear run in a concave outline", {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        ExpectTiles(c.outline, c.what);
        ExpectTiles(Reversed(c.outline), c.what);
    }
    // Points on an edge stay corners of the mesh, so shared edges match exactly.
    std::vector<int> indices = Triangulator::Triangulate(cases[0].outline);
    // Four corners would be enough to cover this square, so looking for all eight shows that the
    // midpoints were kept.
    for (int corner = 0; corner < 8; ++corner) {
        EXPECT_NE(std::find(indices.begin(), indices.end(), corner), indices.end()) << corner;
    }
}

TEST(Triangulator, DegenerateOutlinesGiveNothing) {
    // These have too few points, no area, or a coordinate that is not a number; one NaN is enough
    // to reject the whole outline.
    const std::vector<Vector2> cases[] = {
        {},
        {{0, 0}},
        {{0, 0}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {1, 0}, {2, 0}, {1, 0}},
        {{3, 3}, {3, 3}, {3, 3}, {3, 3}},
        {{0, 0}, {1, 0}, {NAN, 1}},
    };
    for (const auto& outline : cases) EXPECT_TRUE(Triangulator::Triangulate(outline).empty()) << outline.size();
}

TEST(Triangulator, SelfCrossingOutlineEndsWithValidIndices) {
    // Not a simple polygon: any answer is allowed except a hang, a crash or a bad index.
    const std::vector<Vector2> outline{{0, 0}, {4, 0}, {4, 4}, {2, -1}, {0, 4}, {1, 1}};
    std::vector<int> indices = Triangulator::Triangulate(outline);
    EXPECT_EQ(indices.size() % 3, 0u);
    for (int i : indices) {
        EXPECT_GE(i, 0);
        EXPECT_LT(i, int(outline.size()));
    }
}

}  // namespace vz
