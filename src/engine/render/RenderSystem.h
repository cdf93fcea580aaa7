#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/RenderStats.h"
#include "engine/time/EngineSystem.h"

namespace vz {

class Camera;
class Display;
class RenderTexture;
class ScreenPass;
class Texture2D;

// Null: no GL at all (tests without pixels, machines without GL). Headless: an off-screen
// software context, no display needed. Windowed: a window showing every frame.
enum class RenderMode { Null, Headless, Windowed };

struct RenderConfig {
    RenderMode mode = RenderMode::Headless;
    int width = 1280;  // the window, or the off-screen frame
    int height = 720;
    std::string title = "Vuzazev";
};

// Draws every frame after LateUpdate: first the cameras that render into textures, then the
// screen's cameras by depth, each with the renderers of all loaded scenes (opaque, effects,
// transparent); then screen-space lines and the overlay passes; then shows the frame in the window.
// Construction registers it with the main loop and makes it current; destruction undoes both.
// When the asked-for mode cannot start it logs why and runs as Null: the game goes on, without
// pixels.
class RenderSystem : public EngineSystem {
public:
    using OverlayPass = std::function<void(ScreenPass&)>;

    explicit RenderSystem(const RenderConfig& config);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The live render system, or null.
    static RenderSystem* current();

    // The mode actually running (Null after a failed start).
    RenderMode mode() const;
    bool hasPixels() const { return mode() != RenderMode::Null; }
    // The window when Windowed, else null.
    Display* display() const;
    int width() const;
    int height() const;
    // New off-screen frame size; a window's frame follows the window instead.
    void Resize(int width, int height);

    int priority() const override { return 1000; }
    void Render() override;
    // Lighting and effect settings belong to the run that set them.
    void OnEngineReset() override;

    // Draws one camera into its target now (Camera::Render()).
    void RenderCamera(Camera& camera);
    // The last frame, rows from the bottom; empty without pixels.
    std::vector<Color32> ReadScreenPixels() const;
    // The last frame as a texture; null without pixels.
    std::shared_ptr<Texture2D> CaptureScreen() const;
    // The off-screen frame the screen's cameras draw into.
    const std::shared_ptr<RenderTexture>& screenTarget() const;
    const RenderStats& lastFrameStats() const;
    // Waits until the GPU has finished everything asked of it (benchmarks).
    void WaitForGpu();

    // Overlay passes run every frame after all cameras, lowest order first (equal orders in the
    // order added), drawing in screen pixels through ScreenPass. They also run in Null mode, where
    // the pass draws nothing. Safe to add or remove from inside a pass (takes effect next frame).
    static int AddOverlayPass(OverlayPass pass, int order = 0);
    static void RemoveOverlayPass(int id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
