/*
 * Holds the screen size and full-screen flag as static state and routes mode requests to a
 * replaceable backend. With none attached, SetResolution changes the size directly and
 * resolutions() returns the fixed list.
 */
#include "engine/render/Screen.h"

#include <utility>

namespace vz {

namespace {
Screen::ModeBackend& Backend() {
    static Screen::ModeBackend backend;
    return backend;
}
}  // namespace

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
}

const std::vector<Resolution>& Screen::HeadlessResolutions() {
    static const std::vector<Resolution> modes{{800, 480},   {1024, 576},  {1280, 720},  {1366, 768},
                                               {1600, 900},  {1920, 1080}, {2560, 1440}};
    return modes;
}

std::vector<Resolution> Screen::resolutions() {
    if (Backend().list) {
        std::vector<Resolution> modes = Backend().list();
        if (!modes.empty()) return modes;
    }
    return HeadlessResolutions();
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) return;
    fullScreen_ = fullScreen;
    // A backend takes over the size change: width_ and height_ keep their old values until SetSize
    // is called, while fullScreen_ has changed already.
    if (Backend().apply) Backend().apply(width, height, fullScreen);
    else SetSize(width, height);
}

void Screen::SetModeBackend(ModeBackend backend) { Backend() = std::move(backend); }

}  // namespace vz
