/*
 * Works out a box's corners on demand from its centre and half-size, so growing it means going to
 * corners, widening them and converting back through FromMinMax. Touching faces count as inside
 * and as overlapping.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector3.h"

namespace vz {

// Axis-aligned box given by its centre and half its size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    // The second argument is the full size, not the half: a size of (4, 4, 4) stores extents of
    // (2, 2, 2).
    constexpr Bounds(Vector3 centre, Vector3 size) : center(centre), extents(size * 0.5f) {}

    // With x from 2 to 6 the centre is 4 and the size 4, which the constructor halves to an extent
    // of 2.
    static Bounds FromMinMax(Vector3 mn, Vector3 mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }

    void SetMinMax(Vector3 mn, Vector3 mx) { *this = FromMinMax(mn, mx); }
    void Encapsulate(Vector3 p) {
        Vector3 mn = min(), mx = max();
        SetMinMax({std::fmin(mn.x, p.x), std::fmin(mn.y, p.y), std::fmin(mn.z, p.z)},
                  {std::fmax(mx.x, p.x), std::fmax(mx.y, p.y), std::fmax(mx.z, p.z)});
    }
    // Two opposite corners are enough because the box is axis-aligned.
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min());
        Encapsulate(b.max());
    }
    constexpr bool Contains(Vector3 p) const {
        Vector3 mn = min(), mx = max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    constexpr bool Intersects(const Bounds& o) const {
        Vector3 a = min(), b = max(), c = o.min(), d = o.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace vz
