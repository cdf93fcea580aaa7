/*
 * Opens the SDL window with its OpenGL context and wraps SDL's calls for size, modes, vertical
 * sync and presenting. Open works in stages (video subsystem, driver check, window, context), and
 * a failure at one stage undoes the earlier ones before returning null. A Display therefore exists
 * only with both handles set, which its other methods rely on without checking.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace vz {

std::unique_ptr<Display> Display::Open(const std::string& title, int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Could not open a window ({}); use --headless where no display exists", SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; a window nobody sees is no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        Log::Error("Could not open a window (no display, video driver '{}'); use --headless where no display exists",
                   driver ? driver : "none");
        // SDL counts subsystem starts, so each exit after the successful start has to give its one
        // back.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // These attributes must be set before the window and the context are created, as SDL reads
    // them then.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The frame is drawn off screen and copied in, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        Log::Error("Could not open a window ({}); use --headless where no display exists", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error("Could not create an OpenGL 3.3 context ({})", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval below applies to the current context, so this has to come first.
    SDL_GL_MakeCurrent(window, context);
    // The main loop paces frames itself.
    SDL_GL_SetSwapInterval(0);
    // The constructor is private, which std::make_unique could not reach.
    auto d = std::unique_ptr<Display>(new Display());
    d->window_ = window;
    d->context_ = context;
    d->windowId_ = SDL_GetWindowID(window);
    return d;
}

// Releases in the reverse order of Open: the context belongs to the window, and the window to the
// video subsystem.
Display::~Display() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::GetDrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
}

void Display::SetTitle(const std::string& title) { SDL_SetWindowTitle(static_cast<SDL_Window*>(window_), title.c_str()); }

std::vector<Resolution> Display::ListModes() const {
    std::vector<Resolution> modes;
    const int index = SDL_GetWindowDisplayIndex(static_cast<SDL_Window*>(window_));
    // A window without a known display yields an empty list instead of an error.
    const int count = index < 0 ? 0 : SDL_GetNumDisplayModes(index);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(index, i, &m) != 0) continue;
        Resolution r{m.w, m.h};
        // SDL lists a size once per refresh rate and pixel format, so 1920x1080 at 60 and at 144
        // Hz would otherwise appear twice.
        if (std::find(modes.begin(), modes.end(), r) == modes.end()) modes.push_back(r);
    }
    std::sort(modes.begin(), modes.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    return modes;
}

void Display::SetMode(int width, int height, bool fullScreen) {
    auto* window = static_cast<SDL_Window*>(window_);
    if (fullScreen) {
        // The zeroed refresh rate and format leave both to SDL.
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        SDL_DisplayMode closest{};
        const int index = SDL_GetWindowDisplayIndex(window);
        // If SDL finds no mode large enough, the window's earlier full-screen mode stays and the
        // switch is still tried.
        if (index >= 0 && SDL_GetClosestDisplayMode(index, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Warning("Could not switch to full screen ({})", SDL_GetError());
        return;
    }
    // Full screen is left first so that the new size applies to the ordinary window.
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, width, height);
}

void Display::SetSwapInterval(int count) {
    // Counts are reduced to off or on: 2 gives an interval of 1, and a negative count turns
    // waiting off.
    if (SDL_GL_SetSwapInterval(count > 0 ? 1 : 0) != 0) Log::Warning("Vertical sync unavailable ({})", SDL_GetError());
}

void Display::Present() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

}  // namespace vz
