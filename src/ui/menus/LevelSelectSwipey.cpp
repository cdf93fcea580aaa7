/*
 * Pans the map camera along x as the pointer drags, once a press has stopped the manager's own
 * camera move.
 */
#include "ui/menus/LevelSelectSwipey.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "ui/menus/LevelSelectManager.h"

namespace vz::game {

void LevelSelectSwipey::Drag(const ui::PointerEventData& event) {
    Camera* camera = cam.get();
    if (!camera) return;
    Vector3 p = camera->transform()->position();
    // Dragging 100 pixels left moves the camera 5 units right.
    p.x = std::clamp(p.x - kMetresPerPixel * event.delta.x, kMinX, kMaxX);
    camera->transform()->SetPosition(p);
}

void LevelSelectSwipey::MouseDown(const ui::PointerEventData&) {
    if (manager) manager->StopCameraMovement();
}

}  // namespace vz::game
