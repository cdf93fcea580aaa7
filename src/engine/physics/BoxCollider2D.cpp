#include "engine/physics/BoxCollider2D.h"

#include "engine/Log.h"

namespace vz {

void BoxCollider2D::SetSize(Vector2 value) {
    if (!value.isFinite() || value.x <= 0.0f || value.y <= 0.0f) {
        Log::Error("BoxCollider2D on '{}': size ({}, {}) refused; both sides must be positive", name(), value.x, value.y);
        return;
    }
    if (value == size_) return;
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::CollectGeometry(Geometry& out) const { out.boxes.push_back({offset(), size_}); }

}  // namespace vz
