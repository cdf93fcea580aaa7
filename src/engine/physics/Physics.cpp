/*
 * Answers 3D ray queries by testing the ray against the world bounds of every box in the core's
 * list and keeping the nearest entry. The direction is normalised first, so the slab test's
 * distances are in world units and compare directly with maxDistance.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldCore.h"

namespace vz {
namespace {

// Slab test: the distance at which the ray enters the box, or a negative value when it misses.
float EnterDistance(Vector3 origin, Vector3 dir, Vector3 mn, Vector3 mx) {
    float near = 0.0f;
    float far = std::numeric_limits<float>::infinity();
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    const float lo[3] = {mn.x, mn.y, mn.z};
    const float hi[3] = {mx.x, mx.y, mx.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this slab never crosses its planes, so it misses unless it starts
        // between them.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return -1.0f;
            continue;
        }
        float t1 = (lo[axis] - o[axis]) / d[axis];
        float t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        // near starts at 0, so an origin inside the box yields 0. A box from -5 to -2 on a ray
        // going up from 0 gives far = -2 and counts as a miss.
        near = std::max(near, t1);
        far = std::min(far, t2);
        if (near > far) return -1.0f;
    }
    return near;
}

}  // namespace

RaycastHit Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
    RaycastHit best;
    const float length = direction.magnitude();
    if (!std::isfinite(length) || length <= 1e-6f || !std::isfinite(origin.x) || !std::isfinite(origin.y) ||
        !std::isfinite(origin.z))
        return best;
    const Vector3 dir = direction / length;
    float bestDistance = maxDistance;
    for (Collider* c : PhysicsWorld::Instance().core().boxes()) {
        Vector3 mn, mx;
        if (!c || !c->GetWorldBounds(mn, mx)) continue;
        const float t = EnterDistance(origin, dir, mn, mx);
        // A hit at exactly maxDistance counts. Between equal distances the collider listed first
        // stays.
        if (t < 0.0f || t > bestDistance || (best.collider && t == bestDistance)) continue;
        best.collider = c;
        best.distance = t;
        best.point = origin + dir * t;
        bestDistance = t;
    }
    return best;
}

}  // namespace vz
