#pragma once

#include "engine/math/Vector2.h"

namespace vz::ui {

// The size of the screen the interface is laid out for, in pixels. The renderer bridge keeps it in
// step with the window or the off-screen target; tests set it directly.
class UiScreen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Vector2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    static float dpi() { return dpi_; }
    // Sizes below one pixel are taken as one.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : 96.0f; }
    // Back to 1280x720 at 96 dots per inch.
    static void Reset();

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline float dpi_ = 96.0f;
};

}  // namespace vz::ui
