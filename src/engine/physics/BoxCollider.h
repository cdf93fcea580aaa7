#pragma once

#include "engine/physics/Collider.h"

namespace vz {

// A box in the object's local space (centre and size), its world bounds taken over all eight corners.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 value);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 value);

    bool GetWorldBounds(Vector3& min, Vector3& max) const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace vz
