#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz {

// A uniform Catmull-Rom curve through every control point. The parameter t runs over the whole
// curve from 0 (first point) to 1 (last point, or back to the first when closed), each segment
// taking an equal share. Open ends are extended by mirroring the neighbouring point, so the curve
// leaves its ends heading towards the next point.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vector3> points, bool closed = false);
    explicit Spline(std::span<const Vector2> points, bool closed = false);

    const std::vector<Vector3>& points() const { return points_; }
    bool closed() const { return closed_; }
    int segmentCount() const;

    // t is clamped to [0, 1]. No points give zero, a single point gives that point.
    Vector3 PointAt(float t) const;
    Vector2 PointAt2D(float t) const { return PointAt(t).xy(); }
    // `count` points at evenly spaced t, both ends included; none for a count below one or a
    // spline without points.
    std::vector<Vector3> Sample(int count) const;
    std::vector<Vector2> Sample2D(int count) const;

    // One segment between p1 and p2, with p0 and p3 as the neighbours shaping it.
    static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

private:
    Vector3 ControlPoint(int index) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
};

}  // namespace vz
