#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"

namespace vz {

// The game window with its OpenGL 3.3 core context. It never reads events: whoever pumps the
// event queue (the application, later the input system) matches them by windowId().
class Display {
public:
    // Null when no window can be opened (logged with the reason).
    static std::unique_ptr<Display> Open(const std::string& title, int width, int height);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    uint32_t windowId() const { return windowId_; }
    // Size of the drawable area in pixels (it follows window resizes).
    void GetDrawableSize(int& width, int& height) const;
    void SetTitle(const std::string& title);
    // Shows what was drawn to the window's framebuffer.
    void Present();
    // The full-screen modes of the window's display, each size once, smallest first.
    std::vector<Resolution> ListModes() const;
    // A window of that size, or the display's closest full-screen mode of it.
    void SetMode(int width, int height, bool fullScreen);
    // 0 presents at once; any other count waits for the display's refresh.
    void SetSwapInterval(int count);

private:
    Display() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t windowId_ = 0;
};

}  // namespace vz
