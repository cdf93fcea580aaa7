#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace vz {

// An open polyline of two-sided segments (terrain outlines, ramps).
class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vector2>& points() const { return points_; }
    // At least two points; points closer than the simulation's tolerance to the previous are dropped.
    void SetPoints(std::vector<Vector2> points);
    int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void CollectGeometry(Geometry& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace vz
