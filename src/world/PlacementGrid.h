#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz::game {

// The placement geometry of the building screen: the 0.25 grid, keeping a drawn end within a
// piece's reach, the 15-degree road steering, the pick radius and edge panning. Pure arithmetic, so
// each rule can be checked alone; the world controller supplies its settings and camera. Every
// rounding sends halves to the even whole number.
class PlacementGrid {
public:
    static constexpr float kPrecision = 0.25f;
    static constexpr float kFingerPixels = 40.0f;
    static constexpr float kPistonPickRadius = 0.2f;
    static constexpr int kClampRetries = 10;
    static constexpr float kRoadStepDegrees = 15.0f;
    static constexpr float kEdgeMarginX = 100.0f;
    static constexpr float kEdgeMarginY = 150.0f;
    static constexpr float kEdgePanStepX = 0.2f;
    static constexpr float kEdgePanStepY = 0.1f;
    static constexpr float kGridTile = 100.0f;
    static constexpr float kGridDepth = -10.0f;
    static constexpr float kGridAlphaSnapping = 0.1f;
    static constexpr float kGridAlphaFree = 0.03f;

    // Each coordinate from its nearest whole number in quarter steps, then to hundredths.
    static Vector2 Snap(Vector2 worldPos);
    // pos itself when within range of ref; otherwise the point at range towards pos, moved onto the
    // grid when snap is on, shrinking the reach by 2.5 % per rejected grid point; after ten
    // rejections the last (unsnapped) point.
    static Vector2 ClampToRange(Vector2 pos, Vector2 ref, float range, bool snap);
    // The end turned to the nearest multiple of 15 degrees around from, keeping the length.
    static Vector2 SteerRoad(Vector2 from, Vector2 to);
    // round(precision * a) <= round(precision * b).
    static bool FloatALessEqualThanB(float a, float b, int precision);
    // 40 pixels in world units for an orthographic size and a screen height in pixels.
    static float FingerDistance(float orthographicSize, float screenHeight);
    // The camera move for a pointer near the screen's edges (pixels, bottom-left origin).
    static Vector2 EdgePan(Vector2 pointer, float screenWidth, float screenHeight);
    // Where the grid object goes so its texture stays under the camera in 100-unit steps.
    static Vector3 GridPositionFor(Vector3 cameraPosition);
    static float GridAlpha(bool snapping) { return snapping ? kGridAlphaSnapping : kGridAlphaFree; }
    // The crossing of the ray with the plane z = 0.
    static Vector3 CrossingOfPlaneZ0(Vector3 origin, Vector3 direction);
};

}  // namespace vz::game
