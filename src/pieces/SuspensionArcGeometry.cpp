/*
 * Turns two anchors and a sag into a circle, and the circle into a piece count and evenly spaced
 * points. Calculate comes first, since the other circle functions read its signed radius and
 * angles. SagThrough goes the other way, recovering the sag from a point on the arc.
 */
#include "pieces/SuspensionArcGeometry.h"

#include <cmath>

#include "core/Utilities.h"
#include "engine/math/Mathf.h"

namespace vz::game {

SuspensionArcGeometry::Circle SuspensionArcGeometry::Calculate(Vector2 a, Vector2 b, Vector2 mid, float h) {
    Circle circle;
    const Vector2 d = b - a;
    const float c = d.magnitude();
    // For a level chord of 4 and a sag of 1 this gives 2.5. The half angle is then atan2(2, 1.5),
    // about 53.13 degrees, so the arc runs from -36.87 at A to -143.13 at B.
    circle.radius = (h + c * c / (4.0f * h)) / 2.0f;
    // atan of the ratio alone folds angles past 90 degrees back into the wrong quadrant once the sag
    // exceeds half the chord; with both signs taken from h it agrees with it everywhere else.
    const float side = h < 0.0f ? -1.0f : 1.0f;
    const float alpha = std::atan2(side * (c / 2.0f), side * (circle.radius - h));
    circle.centralAngle = 2.0f * alpha * kRad2Deg;
    float phi = Vector2::Angle(Vector2::right(), d);
    // Vector2::Angle is unsigned, so a chord falling toward B needs its sign put back.
    if (d.y < 0.0f) phi = -phi;
    circle.startAngle = -90.0f - phi - circle.centralAngle / 2.0f;
    circle.finishAngle = circle.startAngle + circle.centralAngle;
    const Vector2 normal = c > 0.0f ? Vector2{-d.y, d.x} / c : Vector2{};
    circle.centre = mid + normal * (circle.radius - h);
    return circle;
}

// For a negative sag both the angle and the radius are negative, so the length still comes out
// positive.
float SuspensionArcGeometry::ArcLength(const Circle& circle) {
    return circle.centralAngle / 180.0f * kPi * circle.radius;
}

int32_t SuspensionArcGeometry::PieceCount(float arcLength, float maxPieceLength) {
    if (!std::isfinite(arcLength) || !(maxPieceLength > 0.0f)) return 0;
    int32_t count = Utilities::TruncateToInt(arcLength / maxPieceLength);
    // The remainder takes a piece of its own: an arc of 4.64 with pieces of at most 2 gives 3, one
    // of exactly 4 gives 2.
    if (std::fmod(arcLength, maxPieceLength) > 0.0f) ++count;
    return count;
}

Vector2 SuspensionArcGeometry::PointAt(const Circle& circle, float angle) {
    const float t = angle * Mathf::Deg2Rad;
    return circle.centre + Vector2{-circle.radius * std::cos(t), circle.radius * std::sin(t)};
}

std::vector<Vector2> SuspensionArcGeometry::InnerPoints(const Circle& circle, int32_t n) {
    std::vector<Vector2> points;
    if (n <= 1) return points;
    points.reserve(static_cast<size_t>(n - 1));
    const float step = (circle.finishAngle - circle.startAngle) / static_cast<float>(n);
    for (int32_t i = 1; i < n; ++i) points.push_back(PointAt(circle, circle.finishAngle - step * static_cast<float>(i)));
    return points;
}

float SuspensionArcGeometry::SagThrough(Vector2 a, Vector2 b, Vector2 p) {
    const Vector2 d = b - a;
    const float c = d.magnitude();
    if (!(c > 0.0f)) return 0.0f;
    const Vector2 normal = Vector2{-d.y, d.x} / c;
    const Vector2 q = p - (a + d / 2.0f);
    const float qn = Vector2::Dot(q, normal);
    if (qn == 0.0f) return 0.0f;
    // The centre lies on the chord's bisector at mid + normal * t; the arc lies on p's side.
    const float t = (Vector2::Dot(q, q) - c * c / 4.0f) / (2.0f * qn);
    const float r = std::sqrt(c * c / 4.0f + t * t);
    return qn < 0.0f ? r - t : -(t + r);
}

float SuspensionArcGeometry::DraggedSag(float h, float amount) {
    h += amount;
    if (h > 0.05f && h < 0.1f) h = 0.1f;
    if (h > -0.1f && h < -0.05f) h = -0.1f;
    return Mathf::Clamp(h, -kMaxSag, kMaxSag);
}

}  // namespace vz::game
