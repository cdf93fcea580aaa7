#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace vz {

namespace detail {
struct ViewInfo;
}

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// Looks along its transform's forward axis (+z before any rotation) with y up. Orthographic by
// default, with full 3D rotation; perspective for the world map. Screen coordinates are pixels of
// the camera's target from its bottom-left corner; a screen or viewport point's z is the distance
// in front of the camera.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera tagged "MainCamera", else the first enabled camera; null if none.
    static Camera* main();
    // Enabled cameras on active objects, by depth.
    static std::vector<Camera*> allCameras();
    // A new "Main Camera" object tagged "MainCamera", so main() finds it, with this orthographic size.
    static Camera* CreateMain(float orthographicSize);

    // Turns the camera to `eulerAngles` and places it `distance` back from `target` along its view.
    void Aim(Vector3 eulerAngles, Vector3 target, float distance);

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v) { orthographic_ = v; }
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float v) { orthographicSize_ = v; }
    // Vertical field of view in degrees.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float v) { fieldOfView_ = v; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float v) { near_ = v; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float v) { far_ = v; }
    // The viewport as fractions of the target (0..1 each).
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    // Cameras draw in ascending depth; later ones draw over earlier ones.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // Layers (bit per layer) this camera draws.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Null: the screen.
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> t) { target_ = std::move(t); }

    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: straight ahead when orthographic, away from the eye
    // when perspective.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Draws this camera now into its target (previews, GIF frames); also works while disabled.
    void Render();

    // Engine use.
    detail::ViewInfo viewInfo() const;
    static const std::vector<Camera*>& all();

private:
    int targetWidth() const;
    int targetHeight() const;

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    Rect rect_{0, 0, 1, 1};
    Color background_{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    int cullingMask_ = ~0;
    std::shared_ptr<RenderTexture> target_;
};

}  // namespace vz
