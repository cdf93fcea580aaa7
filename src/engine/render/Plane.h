#pragma once

#include "engine/render/Ray.h"

namespace vz {

// An infinite plane: the points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal{0.0f, 0.0f, -1.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(Vector3 n, Vector3 pointOnPlane) : normal(n.normalized()), distance(-Vector3::Dot(normal, pointOnPlane)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // Distance along the ray to the plane; false when the ray is parallel or points away.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        if (denom > -1e-7f && denom < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = num / denom;
        return enter > 0.0f;
    }
};

}  // namespace vz
