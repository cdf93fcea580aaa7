#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Scales a touch screen's canvas by the screen's physical size, once when it starts: small phones
// get a smaller interface so every panel still fits.
class ManualCanvasScaler : public Component {
public:
    static constexpr float kFullScale = 1.6f;
    static constexpr float kFullScaleInches = 5.0f;

    void Start() override;
    // diagonal / 5 x 1.6 below 5 inches, else 1.6.
    static float ScaleForDiagonal(float inches);
};

}  // namespace vz::game
