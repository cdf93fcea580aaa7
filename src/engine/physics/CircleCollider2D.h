#pragma once

#include "engine/physics/Collider2D.h"

namespace vz {

// A circle; with a non-uniform scale the larger axis sets the radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void CollectGeometry(Geometry& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace vz
