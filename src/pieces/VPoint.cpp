#include "pieces/VPoint.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void VPoint::SetPos(Vector2 v) {
    transform()->SetPosition(Vector3{v.x, v.y, 0.0f});
    oldPos = v;
}

void VPoint::UpdateManual() {
    Vector2 current = position();
    SetPosition(current + (current - oldPos));
    oldPos = current;
}

void VPoint::ApplyGravity(float g, float dt) {
    Vector2 p = position();
    p.y += g * dt;
    SetPosition(p);
}

Vector2 VPoint::position() const { return transform()->position().xy(); }

void VPoint::SetPosition(Vector2 p) {
    Transform* t = transform();
    t->SetPosition(Vector3{p.x, p.y, t->position().z});
}

}  // namespace vz::game
