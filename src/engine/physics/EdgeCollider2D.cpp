/*
 * Holds a polyline and hands it to the base class as one open chain.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/Log.h"

namespace vz {

// Everything is checked before the assignment, so a refused call leaves the old points and shapes
// in place.
void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    for (const Vector2& p : points)
        if (!p.isFinite()) {
            Log::Error("EdgeCollider2D on '{}': a non-finite point was refused", name());
            return;
        }
    if (points.size() < 2) {
        Log::Error("EdgeCollider2D on '{}': {} point(s) refused; an edge needs two", name(), points.size());
        return;
    }
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::CollectGeometry(Geometry& out) const {
    std::vector<Vector2> moved;
    moved.reserve(points_.size());
    // Only the offset is added here; scale is not.
    for (const Vector2& p : points_) moved.push_back(p + offset());
    out.chains.push_back(std::move(moved));
}

}  // namespace vz
