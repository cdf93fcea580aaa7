#pragma once

#include <functional>
#include <vector>

namespace vz {

// A screen mode the device offers.
struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// Size of the game's screen in pixels: the window's drawable area, or the off-screen frame when
// headless. The render system keeps it current; it reads 1280x720 before any render system exists.
// It also switches the screen mode: a window takes the new size (or the display's full-screen mode),
// an off-screen frame simply takes the new size.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Pixels per inch the interface scales with; a desktop monitor's usual value.
    static float dpi() { return 96.0f; }

    // The modes of the device, smallest first; headless (and before any window) a fixed list.
    static std::vector<Resolution> resolutions();
    static bool fullScreen() { return fullScreen_; }
    // Switches to the mode; sizes outside 16..8192 are clamped by the render system.
    static void SetResolution(int width, int height, bool fullScreen);

    // The modes offered when no window reports its own.
    static const std::vector<Resolution>& HeadlessResolutions();

    // Engine use: the render system sets it when the frame size changes.
    static void SetSize(int width, int height);
    // Engine use: how the running render system lists and applies modes; empty functions detach it.
    struct ModeBackend {
        std::function<std::vector<Resolution>()> list;
        std::function<void(int width, int height, bool fullScreen)> apply;
    };
    static void SetModeBackend(ModeBackend backend);

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline bool fullScreen_ = false;
};

}  // namespace vz
