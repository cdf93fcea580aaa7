/*
 * Turns a camera's transform and lens settings into matrices, pixel rectangles and point
 * conversions, and keeps a list of the existing cameras so that the enabled ones can be found.
 * Conversions go by way of viewport space: the view and lens lead from world to viewport,
 * pixelRect leads from viewport to screen, and the opposite methods retrace those steps. viewInfo
 * gathers the same results into one snapshot for drawing. Nothing is cached here, so a changed
 * transform, target or rect counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/scene/GameObject.h"

namespace vz {
namespace {

// Created on first use, so it exists before the first camera enters it, whatever the order of
// static initialisation. Its order is the order of construction.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}

}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Camera*>& Camera::all() { return Registry(); }

// A tagged camera wins even when an untagged one was created earlier; the latter is remembered
// only as the fallback.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

Camera* Camera::CreateMain(float orthographicSize) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(orthographicSize);
    return camera;
}

void Camera::Aim(Vector3 eulerAngles, Vector3 target, float distance) {
    transform()->SetLocalEulerAngles(eulerAngles);
    // The rotation has to be set first, because forward() is read from it.
    transform()->SetPosition(target - transform()->forward() * distance);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps cameras of equal depth in order of construction, so their drawing
    // order does not change from frame to frame.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return out;
}

int Camera::targetWidth() const { return target_ ? target_->width() : Screen::width(); }
int Camera::targetHeight() const { return target_ ? target_->height() : Screen::height(); }

Rect Camera::pixelRect() const {
    float x0 = Mathf::Clamp01(rect_.x), y0 = Mathf::Clamp01(rect_.y);
    float x1 = Mathf::Clamp01(rect_.x + rect_.width), y1 = Mathf::Clamp01(rect_.y + rect_.height);
    float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}

// At least 1 even for an empty rect, so the result can serve as an image size.
int Camera::pixelWidth() const { return std::max(1, Mathf::RoundToInt(pixelRect().width)); }
int Camera::pixelHeight() const { return std::max(1, Mathf::RoundToInt(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Camera space looks down -z as OpenGL expects, so the forward axis flips.
    const Transform* t = transform();
    // Read from right to left: move the camera to the origin, undo its rotation, then flip z. The
    // transform's scale is left out, so a scaled parent does not distort the view.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(t->rotation().inverse()) *
           Matrix4x4::Translate(-t->position());
}

Matrix4x4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_, orthographicSize_,
                                near_, far_);
    return Matrix4x4::Perspective(fieldOfView_, a, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    // The view matrix looks down -z, so negating gives a distance that is positive in front of the
    // camera.
    float dist = -v.z;
    if (orthographic_) {
        float a = aspect();
        // With a half height of 5 and an aspect of 2 the half width is 10, so a point 5 to the
        // right lands at 5 / 10 * 0.5 + 0.5 = 0.75.
        return {v.x / (orthographicSize_ * a) * 0.5f + 0.5f, v.y / orthographicSize_ * 0.5f + 0.5f, dist};
    }
    float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    float w = dist != 0.0f ? dist : 1e-7f;
    return {v.x / (w * tanHalf * aspect()) * 0.5f + 0.5f, v.y / (w * tanHalf) * 0.5f + 0.5f, dist};
}

// Works in the transform's own axes, where forward is +z, so the flip of worldToCameraMatrix is
// not needed. In perspective the offset grows with z, and at z = 0 each viewport point falls on
// the camera's position.
Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
    float nx = vp.x * 2.0f - 1.0f, ny = vp.y * 2.0f - 1.0f;
    Vector3 local;
    if (orthographic_) {
        local = {nx * orthographicSize_ * aspect(), ny * orthographicSize_, vp.z};
    } else {
        float tanHalf = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
        local = {nx * vp.z * tanHalf * aspect(), ny * vp.z * tanHalf, vp.z};
    }
    const Transform* t = transform();
    return t->position() + t->rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 vp) const {
    Vector3 origin = ViewportToWorldPoint({vp.x, vp.y, near_});
    if (orthographic_) return Ray(origin, transform()->forward());
    // The direction runs from the eye to the point on the near plane, so a perspective camera
    // needs a near distance other than 0 for it to have a length.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

void Camera::Render() {
    if (RenderSystem* rs = RenderSystem::current()) rs->RenderCamera(*this);
}

detail::ViewInfo Camera::viewInfo() const {
    detail::ViewInfo v;
    v.view = worldToCameraMatrix();
    v.projection = projectionMatrix();
    // The view is applied first, so it stands on the right.
    v.viewProjection = v.projection * v.view;
    const Transform* t = transform();
    v.position = t->position();
    Quaternion q = t->rotation();
    v.forward = q * Vector3{0, 0, 1};
    v.right = q * Vector3{1, 0, 0};
    v.up = q * Vector3{0, 1, 0};
    Rect r = pixelRect();
    // Kept at 1 or more so that code dividing by the pixel size gets a usable number from an empty
    // rect.
    v.pixelWidth = r.width > 1 ? r.width : 1.0f;
    v.pixelHeight = r.height > 1 ? r.height : 1.0f;
    v.cullingMask = cullingMask_;
    return v;
}

}  // namespace vz
