/*
 * Turns the screen's pixel size and dpi into a diagonal in inches, and that into the scale factor
 * of the canvas on its own object, if there is one.
 */
#include "ui/widgets/ManualCanvasScaler.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

namespace vz::game {

// Grows in proportion up to the limit and is flat from there, with no jump between. For example,
// 1280 x 720 at 320 dpi has a diagonal of about 1469 / 320 = 4.59 inches, which gives a scale of
// about 1.47.
float ManualCanvasScaler::ScaleForDiagonal(float inches) {
    return inches < kFullScaleInches ? inches / kFullScaleInches * kFullScale : kFullScale;
}

void ManualCanvasScaler::Start() {
    const float dpi = ui::UiScreen::dpi();
    Log::Info("Screen DPI: {}", dpi);
    const float w = static_cast<float>(ui::UiScreen::width());
    const float h = static_cast<float>(ui::UiScreen::height());
    const float diagonal = std::sqrt(w * w + h * h) / dpi;
    const float scale = ScaleForDiagonal(diagonal);
    if (auto* canvas = GetComponent<ui::Canvas>()) canvas->SetScaleFactor(scale);
    Log::Info("Screen diagonal inches {} with scale {}", diagonal, scale);
}

}  // namespace vz::game
