/*
 * On a press, sends a camera ray through the pointer's pixel, moves the sphere to where the ray
 * crosses z = 0 and rescales it for the current zoom.
 */
#include "levels/DebugTouchStuff.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

float DebugTouchStuff::GetCameraSize() const {
    Camera* cam = Camera::main();
    return cam && cam->orthographic() ? cam->orthographicSize() : 0.0f;
}

Vector3 DebugTouchStuff::CastRayToPlane(const Ray& ray) {
    // A ray along the plane never meets it; it stays where it starts.
    if (ray.direction.z == 0.0f) return ray.origin;
    // With origin z -10 and direction z 1 the factor is -10, so the point lies ten directions
    // ahead, at z 0.
    return ray.origin - ray.direction * (ray.origin.z / ray.direction.z);
}

Vector3 DebugTouchStuff::GetPosition(Vector2 screenPoint) const {
    Camera* cam = Camera::main();
    if (!cam) return {};
    return CastRayToPlane(cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
}

void DebugTouchStuff::Update() {
    if (!sphere || !Input::GetMouseButtonDown(0)) return;
    const Vector3 mouse = Input::mousePosition();
    sphere->transform()->SetPosition(GetPosition({mouse.x, mouse.y}));
    const float half = static_cast<float>(Screen::height()) * 0.5f;
    // Camera size over half the height is one pixel in world units, so the scale spans 240 pixels:
    // size 5 at height 1000 gives 2 * 5 * 120 / 500 = 2.4. A perspective camera gives 0.
    const float s = half > 0.0f ? 2.0f * GetCameraSize() * 120.0f / half : 0.0f;
    sphere->transform()->SetLocalScale({s, s, s});
}

}  // namespace vz::game
