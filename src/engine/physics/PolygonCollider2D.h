#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace vz {

// One or more closed outlines. Concave outlines are split into convex pieces of at most eight
// corners; slivers too thin to simulate are dropped.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);
    // Path 0.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);
    // Regular polygon with the given number of sides around the origin (3 to 64).
    void CreatePrimitive(int sides, Vector2 scale = Vector2::one(), Vector2 offset = Vector2::zero());

protected:
    void CollectGeometry(Geometry& out) const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace vz
