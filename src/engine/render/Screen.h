#pragma once

namespace vz {

// Size of the game's screen in pixels: the window's drawable area, or the off-screen frame when
// headless. The render system keeps it current; it reads 1280x720 before any render system exists.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Pixels per inch the interface scales with; a desktop monitor's usual value.
    static float dpi() { return 96.0f; }

    // Engine use: the render system sets it when the frame size changes.
    static void SetSize(int width, int height);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace vz
