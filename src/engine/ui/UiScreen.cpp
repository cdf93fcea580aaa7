/*
 * Keeps both sides of the shared static screen size at one pixel or more.
 */
#include "engine/ui/UiScreen.h"

namespace vz::ui {

void UiScreen::SetSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void UiScreen::Reset() {
    width_ = 1280;
    height_ = 720;
    dpi_ = 96.0f;
}

}  // namespace vz::ui
