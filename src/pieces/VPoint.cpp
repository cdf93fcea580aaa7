/*
 * Steps one rope point by repeating its move since oldPos, so placing it through SetPosition alone
 * changes its speed, while SetPos leaves it at rest.
 */
#include "pieces/VPoint.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void VPoint::SetPos(Vector2 v) {
    position_ = v;
    oldPos = v;
    transform()->SetPosition(Vector3{v.x, v.y, 0.0f});
}

void VPoint::UpdateManual() {
    Vector2 current = position_;
    position_ = current + (current - oldPos);
    oldPos = current;
}

// From rest at y = 0 with g x dt = -0.01, this gives -0.01 and a following UpdateManual carries
// the point on to -0.02.
void VPoint::ApplyGravity(float g, float dt) { position_.y += g * dt; }

void VPoint::SyncTransform() {
    Transform* t = transform();
    t->SetPosition(Vector3{position_.x, position_.y, t->position().z});
}

}  // namespace vz::game
