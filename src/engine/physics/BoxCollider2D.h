#pragma once

#include "engine/physics/Collider2D.h"

namespace vz {

// An axis-aligned box in the object's local space, centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 value);

protected:
    void CollectGeometry(Geometry& out) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace vz
