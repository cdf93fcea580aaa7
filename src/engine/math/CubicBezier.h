#pragma once

#include "engine/math/Vector2.h"

namespace vz {

// A cubic Bezier between two end points whose inner control points are given as offsets from
// their end: a + outgoing and b + incoming. t runs from 0 at a to 1 at b and is not proportional
// to the distance travelled along the curve.
struct CubicBezier {
    Vector2 a;
    Vector2 outgoing;  // offset from a
    Vector2 incoming;  // offset from b
    Vector2 b;

    // Unclamped: t outside [0, 1] extrapolates the polynomial.
    Vector2 PointAt(float t) const;
    // Both offsets shorter than 1e-5: the curve is the chord.
    bool IsStraight() const;
    // The length of the polyline through `samples` + 1 evenly spaced parameters; the exact chord
    // length for a straight curve. A dense sampling is within a millimetre on any tracer curve.
    float Length(int samples = kLengthSamples) const;

    static constexpr int kLengthSamples = 256;
};

}  // namespace vz
