#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"

namespace vz::ui {

class RectTransform;
class UiCamera;

// The root of an interface tree. A screen-space canvas covers the screen: its rectangle is the screen
// size divided by the scale factor, and one canvas unit is scaleFactor pixels. A world-space canvas is
// placed like any object and reaches the screen through its camera.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    // A new root canvas object with its rectangle.
    static Canvas* Create(std::string name = "Canvas", RenderMode mode = RenderMode::ScreenSpaceOverlay);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // Higher orders draw later and take the pointer first.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ScaleMode scaleMode() const { return scaleMode_; }
    float scaleFactor() const;
    // A fixed scale; switches to constant pixel size.
    void SetScaleFactor(float factor);
    // Scales with the screen: 0 follows the width, 1 the height, in between a logarithmic blend.
    void SetReferenceResolution(Vector2 resolution, float matchWidthOrHeight = 0.5f);
    Vector2 referenceResolution() const { return referenceResolution_; }
    float matchWidthOrHeight() const { return match_; }

    const std::shared_ptr<UiCamera>& worldCamera() const { return worldCamera_; }
    void SetWorldCamera(std::shared_ptr<UiCamera> camera) { worldCamera_ = std::move(camera); }

    RectTransform* rectTransform() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The canvas rectangle's size in canvas units.
    Vector2 size() const;

    // Screen pixels to the canvas's own coordinates with the origin at its lower left, and back.
    Vector2 ScreenToCanvasPoint(Vector2 screen) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

    // Sizes a screen-space root to the screen and applies its scale (the interface system does this
    // every frame).
    void UpdateRootRect();

    // Root canvases in drawing order: world-space first, then screen-space, each by sorting order.
    static std::vector<Canvas*> RootCanvases();
    // Lays out every canvas now.
    static void ForceUpdateCanvases();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{1280.0f, 720.0f};
    float match_ = 0.5f;
    std::shared_ptr<UiCamera> worldCamera_;
    uint64_t order_ = 0;
};

}  // namespace vz::ui
