#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace vz {

// Splits a simple outline into convex pieces small enough for the physics engine.
class PolygonDecomposer {
public:
    static constexpr int kMaxVertices = 8;
    // Points closer than this are one point (the physics engine welds them too).
    static constexpr float kWeldDistance = 0.0025f;
    // Pieces with less area, or thinner than the weld distance, are slivers and are dropped.
    static constexpr float kMinArea = 1e-5f;
    static constexpr int kMaxOutlineCorners = 1024;

    struct Result {
        std::vector<std::vector<Vector2>> pieces;  // convex, counter-clockwise, 3..maxVertices corners
        int droppedSlivers = 0;
        bool degenerate = false;  // nothing usable: too few distinct corners, no area, or not finite
    };

    // The outline may wind either way and be concave; it is treated as closed.
    static Result Decompose(const std::vector<Vector2>& outline, int maxVertices = kMaxVertices);

    static float SignedArea(const std::vector<Vector2>& outline);
    // True for a counter-clockwise outline without reflex corners.
    static bool IsConvex(const std::vector<Vector2>& ccw);
};

}  // namespace vz
