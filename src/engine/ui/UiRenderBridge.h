#pragma once

#include <memory>

#include "engine/ui/UiSprite.h"

namespace vz {
class Camera;
class ScreenPass;
class Sprite;
}  // namespace vz

namespace vz::ui {

class Canvas;
class UiCamera;
class UiDrawList;

// Connects the interface to the renderer: every frame's draw list is drawn in the renderer's
// overlay pass, text is measured with the renderer's fonts at the pixel size it is drawn at, and the
// interface's screen follows the renderer's. Installing twice does nothing.
class UiRenderBridge {
public:
    static void Install();
    static void Uninstall();
    static bool installed();

    // Draws a draw list (the overlay pass does this with each frame's list).
    static void Draw(const UiDrawList& list, ScreenPass& pass);
    // A sprite of the renderer as an image's sprite (texture, its part of it, size in pixels).
    static UiSpritePtr FromSprite(const std::shared_ptr<Sprite>& sprite);
    static UiSpritePtr FromSprite(const Sprite* sprite);
    // A scene camera for world-space canvases.
    static std::shared_ptr<UiCamera> CameraFor(Camera* camera);
    // Gives a world-space canvas without a camera the scene's main camera, when there is one.
    static void UseMainCamera(Canvas* canvas);
};

}  // namespace vz::ui
