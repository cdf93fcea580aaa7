/*
 * Computes the enclosing box from centre and extents, without transforming eight corners.
 */
#pragma once

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Bounds.h"

namespace vz::detail {

// The axis-aligned box around a box moved by a matrix.
inline Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vector3 c = m.MultiplyPoint3x4(b.center);
    Vector3 e = b.extents;
    // Absolute values let each axis add its full reach: a quarter turn about z makes extents (2,
    // 1, 0) into (1, 2, 0).
    Vector3 r{std::fabs(m.at(0, 0)) * e.x + std::fabs(m.at(0, 1)) * e.y + std::fabs(m.at(0, 2)) * e.z,
              std::fabs(m.at(1, 0)) * e.x + std::fabs(m.at(1, 1)) * e.y + std::fabs(m.at(1, 2)) * e.z,
              std::fabs(m.at(2, 0)) * e.x + std::fabs(m.at(2, 1)) * e.y + std::fabs(m.at(2, 2)) * e.z};
    return Bounds(c, r * 2.0f);
}

}  // namespace vz::detail
