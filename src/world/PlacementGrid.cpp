/*
 * Stateless arithmetic for placing and steering pieces, panning at the screen edges and
 * positioning the grid. Snap rounds each coordinate by itself, and ClampToRange calls it
 * repeatedly to find a grid point that is still within reach. The other functions work
 * independently of one another.
 */
#include "world/PlacementGrid.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/math/Mathf.h"

namespace vz::game {
namespace {

// One coordinate onto the grid: from the nearest whole number, in grid steps.
float SnapCoordinate(float v) {
    // Works on the absolute value and puts the sign back at the end, so the grid mirrors around 0.
    // For 2.6 the whole number is 3, the steps are round(-1.6) = -2, and the result is 2.5; -2.6
    // gives -2.5.
    float a = std::fabs(v);
    float b = Mathf::Round(a);
    float e = Mathf::Round((a - b) / PlacementGrid::kPrecision);
    float r = b + PlacementGrid::kPrecision * e;
    return v < 0.0f ? -r : r;
}

}  // namespace

Vector2 PlacementGrid::Snap(Vector2 worldPos) {
    return Utilities::ApproximateV2({SnapCoordinate(worldPos.x), SnapCoordinate(worldPos.y)}, 100);
}

Vector2 PlacementGrid::ClampToRange(Vector2 pos, Vector2 ref, float range, bool snap) {
    if (Vector2::Distance(pos, ref) <= range) return pos;
    Vector2 v = ref + (pos - ref).normalized() * range;
    if (!snap) return v;
    // Snapping can push a point back out of reach. With ref at the origin and range 0.9 along x,
    // 0.9 and then 0.8775 both snap to 1.0 and are rejected; 0.855 snaps to 0.75 and is returned.
    for (int k = 1; k <= kClampRetries; ++k) {
        Vector2 s = Snap(v);
        if (Vector2::Distance(s, ref) <= range) return s;
        // The direction comes from the rejected grid point, the reach shrinks a little each time.
        v = ref + (s - ref).normalized() * ((1.0f - 0.1f * kPrecision * static_cast<float>(k)) * range);
    }
    return v;
}

Vector2 PlacementGrid::SteerRoad(Vector2 from, Vector2 to) {
    Vector2 delta = to - from;
    Vector2 n = delta.normalized();
    // With x passed first, the angle is measured from the y axis towards x; 90 - beta turns it
    // back into the usual angle from the x axis. A delta of (3, 1) has alpha 71.6, is rounded to
    // 75 and ends up 15 degrees above the x axis.
    float alpha = std::atan2(n.x, n.y) * Mathf::Rad2Deg;
    float beta = Mathf::Round(alpha / kRoadStepDegrees) * kRoadStepDegrees;
    float phi = (90.0f - beta) * Mathf::Deg2Rad;
    return from + Vector2{std::cos(phi), std::sin(phi)} * delta.magnitude();
}

bool PlacementGrid::FloatALessEqualThanB(float a, float b, int precision) {
    auto p = static_cast<float>(precision);
    return Mathf::Round(p * a) <= Mathf::Round(p * b);
}

float PlacementGrid::FingerDistance(float orthographicSize, float screenHeight) {
    if (screenHeight <= 0.0f) return 0.0f;
    return orthographicSize * kFingerPixels / (screenHeight * 0.5f);
}

Vector2 PlacementGrid::EdgePan(Vector2 pointer, float screenWidth, float screenHeight) {
    float dx = 0.0f;
    if (pointer.x < kEdgeMarginX)
        dx = pointer.x - kEdgeMarginX;
    else if (pointer.x > screenWidth - kEdgeMarginX)
        dx = pointer.x - (screenWidth - kEdgeMarginX);
    float dy = 0.0f;
    if (pointer.y < kEdgeMarginY) dy = pointer.y - kEdgeMarginY;
    // Tested second, so on a screen too small for both margins the top one wins.
    if (pointer.y > screenHeight - kEdgeMarginY) dy = pointer.y - (screenHeight - kEdgeMarginY);
    return {Mathf::Clamp(dx, -kEdgePanStepX, kEdgePanStepX), Mathf::Clamp(dy, -kEdgePanStepY, kEdgePanStepY)};
}

Vector3 PlacementGrid::GridPositionFor(Vector3 cameraPosition) {
    return {Mathf::Round(cameraPosition.x / kGridTile) * kGridTile, Mathf::Round(cameraPosition.y / kGridTile) * kGridTile,
            kGridDepth};
}

Vector3 PlacementGrid::CrossingOfPlaneZ0(Vector3 origin, Vector3 direction) {
    // A ray parallel to the plane has no single crossing, so its origin is returned and the
    // division by zero avoided.
    if (direction.z == 0.0f) return origin;
    return origin - direction * (origin.z / direction.z);
}

}  // namespace vz::game
