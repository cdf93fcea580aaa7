#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace vz {
class Texture2D;
}

namespace vz::game {

// A stand-alone two-buffer ripple on a texture of its own: each press of the primary mouse button
// splashes a random cell, and every frame one buffer is stepped from the other and shown.
class RippleWater : public Component {
public:
    std::vector<int32_t> buffer1;
    std::vector<int32_t> buffer2;
    // Zeroed; kept for the shader's use.
    std::vector<float> heightMap;
    std::shared_ptr<Texture2D> rippleTexture;
    float dampner = 0.97f;
    float maxWaveHeight = 1.0f;
    int32_t splashForce = 1000000;
    bool swapMe = true;
    int cols = 64;
    int rows = 64;

    // A red and blue checkerboard texture on the renderer's own material.
    void Awake() override;
    // Both buffers and the height map at rest.
    void Start() override;
    // A splash on a press, then one ripple step.
    void Update() override;

    // Pushes the cell at index down by splashForce.
    void Splash(int index);
    // Writes into `into` from `from`: each interior cell becomes half the sum of its four neighbours
    // (rounded down) less its own value, damped and truncated toward zero.
    void RippleStep(const std::vector<int32_t>& from, std::vector<int32_t>& into) const;
    // Every pixel: white blended toward black by the clamped value / splashForce + 0.5.
    void ShowBuffer(const std::vector<int32_t>& buffer);
};

}  // namespace vz::game
