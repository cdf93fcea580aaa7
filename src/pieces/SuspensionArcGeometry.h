#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace vz::game {

// The circle of a suspension arc: through its two anchors, sagging by h below the chord's midpoint
// (bulging above it for a negative h). Angles are in degrees; a point at angle t lies at
// centre + (-R cos t, R sin t), and the arc runs from finishAngle at the A end to startAngle at the
// B end. R and the central angle carry the sign of h.
class SuspensionArcGeometry {
public:
    SuspensionArcGeometry() = delete;

    struct Circle {
        float radius = 0.0f;
        float startAngle = 0.0f;
        float finishAngle = 0.0f;
        // Central angle, finishAngle - startAngle.
        float centralAngle = 0.0f;
        Vector2 centre;
    };

    static constexpr float kRad2Deg = 57.29578f;
    static constexpr float kPi = 3.1415927f;
    // The first sag of a new arc, as a fraction of its chord.
    static constexpr float kInitialSagFraction = 0.1f;
    static constexpr float kMaxSag = 2.0f;

    // a and b are the anchors (a the left one), mid the chord's midpoint, h the sag. The half angle
    // is taken over the full circle, so a sag beyond half the chord gives an arc of more than 180
    // degrees whose points stay in order from A to B. A sag of 0 gives infinities.
    static Circle Calculate(Vector2 a, Vector2 b, Vector2 mid, float h);
    // Length along the circle between the anchors; not finite for a sag of 0.
    static float ArcLength(const Circle& circle);
    // Segments of at most maxPieceLength along the arc; 0 for an arc that is not finite.
    static int32_t PieceCount(float arcLength, float maxPieceLength);
    static Vector2 PointAt(const Circle& circle, float angle);
    // The n - 1 points that split the arc into n equal parts, from the A end to the B end; none for
    // n of 1 or less. They may not be finite: callers check.
    static std::vector<Vector2> InnerPoints(const Circle& circle, int32_t n);
    // The sag h whose circle through a and b also passes through p; 0 for p on the chord.
    static float SagThrough(Vector2 a, Vector2 b, Vector2 p);
    // A drag of the sag handle: h + amount, pushed out of 0.05..0.1 (and its mirror) to 0.1, values
    // within 0.05 of zero kept, then held to -2..2.
    static float DraggedSag(float h, float amount);
};

}  // namespace vz::game
