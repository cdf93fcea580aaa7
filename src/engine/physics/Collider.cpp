#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldCore.h"

namespace vz {

Collider::~Collider() {
    if (!registered_) return;
    if (auto* w = PhysicsWorld::Current()) w->core().RemoveBox(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().core().AddBox(this);
    registered_ = true;
}

void Collider::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    if (auto* w = PhysicsWorld::Current()) w->core().RemoveBox(this);
}

bool Collider::Overlaps(const Collider& other) const {
    Vector3 amin, amax, bmin, bmax;
    if (!GetWorldBounds(amin, amax) || !other.GetWorldBounds(bmin, bmax)) return false;
    return amin.x < bmax.x && bmin.x < amax.x && amin.y < bmax.y && bmin.y < amax.y && amin.z < bmax.z && bmin.z < amax.z;
}

}  // namespace vz
