/*
 * Evaluates a smooth curve through stored control points. PointAt turns a position along the whole
 * curve into a segment and a local fraction, ControlPoint supplies the neighbours even past the
 * ends, and CatmullRom blends the four. The sampling methods call PointAt at even steps.
 */
#include "engine/math/Spline.h"

#include <cmath>

namespace vz {

Spline::Spline(std::vector<Vector3> points, bool closed) : points_(std::move(points)), closed_(closed) {}

Spline::Spline(std::span<const Vector2> points, bool closed) : closed_(closed) {
    points_.reserve(points.size());
    for (Vector2 p : points) points_.emplace_back(p);
}

int Spline::segmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// Accepts indices outside the list. Closed curves wrap, so with 4 points -1 becomes 3 and 4
// becomes 0. Open ones mirror the end point's neighbour, which needs two points; PointAt returns
// early for fewer.
Vector3 Spline::ControlPoint(int index) const {
    int n = static_cast<int>(points_.size());
    if (closed_) return points_[static_cast<size_t>(((index % n) + n) % n)];
    if (index < 0) return points_[0] * 2.0f - points_[1];
    if (index >= n) return points_[size_t(n - 1)] * 2.0f - points_[size_t(n - 2)];
    return points_[static_cast<size_t>(index)];
}

Vector3 Spline::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t;
    float t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector3 Spline::PointAt(float t) const {
    if (points_.empty()) return Vector3::zero();
    int segments = segmentCount();
    if (segments == 0) return points_[0];
    if (!(t > 0.0f)) t = 0.0f;  // NaN lands on the start
    if (t > 1.0f) t = 1.0f;

    float scaled = t * static_cast<float>(segments);
    int segment = static_cast<int>(std::floor(scaled));
    // t = 1 lands one past the last segment; stepping back makes local 1, which yields the end
    // point below.
    if (segment >= segments) segment = segments - 1;
    float local = scaled - static_cast<float>(segment);
    // At a joint the control point is returned as stored, without rounding from the cubic.
    if (local <= 0.0f) return ControlPoint(segment);
    if (local >= 1.0f) return ControlPoint(segment + 1);
    return CatmullRom(ControlPoint(segment - 1), ControlPoint(segment), ControlPoint(segment + 1),
                      ControlPoint(segment + 2), local);
}

std::vector<Vector3> Spline::Sample(int count) const {
    std::vector<Vector3> out;
    if (count <= 0 || points_.empty()) return out;
    out.reserve(static_cast<size_t>(count));
    if (count == 1) {
        out.push_back(PointAt(0.0f));
        return out;
    }
    // Dividing by count - 1 puts the last sample at exactly 1; a count of one was handled above
    // because it would divide by zero.
    for (int i = 0; i < count; ++i) out.push_back(PointAt(static_cast<float>(i) / static_cast<float>(count - 1)));
    return out;
}

std::vector<Vector2> Spline::Sample2D(int count) const {
    std::vector<Vector2> out;
    for (Vector3 p : Sample(count)) out.push_back(p.xy());
    return out;
}

}  // namespace vz
