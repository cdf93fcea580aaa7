#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/Log.h"

namespace vz {

void CircleCollider2D::SetRadius(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Error("CircleCollider2D on '{}': radius {} refused; it must be positive", name(), value);
        return;
    }
    if (value == radius_) return;
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::CollectGeometry(Geometry& out) const { out.circles.push_back({offset(), radius_}); }

}  // namespace vz
