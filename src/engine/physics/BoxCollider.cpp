#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"

namespace vz {

void BoxCollider::SetCenter(Vector3 value) {
    if (!value.isFinite()) {
        Log::Error("BoxCollider on '{}': non-finite centre refused", name());
        return;
    }
    center_ = value;
}

void BoxCollider::SetSize(Vector3 value) {
    if (!value.isFinite() || value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) {
        Log::Error("BoxCollider on '{}': size ({}, {}, {}) refused", name(), value.x, value.y, value.z);
        return;
    }
    size_ = value;
}

bool BoxCollider::GetWorldBounds(Vector3& min, Vector3& max) const {
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 h = size_ * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vector3 corner{center_.x + ((i & 1) ? h.x : -h.x), center_.y + ((i & 2) ? h.y : -h.y), center_.z + ((i & 4) ? h.z : -h.z)};
        Vector3 w = m.MultiplyPoint3x4(corner);
        if (i == 0) {
            min = max = w;
            continue;
        }
        min = {std::min(min.x, w.x), std::min(min.y, w.y), std::min(min.z, w.z)};
        max = {std::max(max.x, w.x), std::max(max.y, w.y), std::max(max.z, w.z)};
    }
    return min.isFinite() && max.isFinite();
}

}  // namespace vz
