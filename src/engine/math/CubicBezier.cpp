#include "engine/math/CubicBezier.h"

namespace vz {

Vector2 CubicBezier::PointAt(float t) const {
    const Vector2 p1 = a + outgoing;
    const Vector2 p2 = b + incoming;
    const float u = 1.0f - t;
    const float uu = u * u, tt = t * t;
    return a * (uu * u) + p1 * (3.0f * uu * t) + p2 * (3.0f * u * tt) + b * (tt * t);
}

bool CubicBezier::IsStraight() const { return outgoing.magnitude() < 1e-5f && incoming.magnitude() < 1e-5f; }

float CubicBezier::Length(int samples) const {
    if (IsStraight() || samples < 1) return Vector2::Distance(a, b);
    // Summed in double: a few hundred float additions would lose the hundredths on long curves.
    double total = 0.0;
    Vector2 previous = a;
    for (int i = 1; i <= samples; ++i) {
        Vector2 p = PointAt(static_cast<float>(i) / static_cast<float>(samples));
        total += Vector2::Distance(previous, p);
        previous = p;
    }
    return static_cast<float>(total);
}

}  // namespace vz
