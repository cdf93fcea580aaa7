/*
 * Simulates ripples on a grid of cells and paints them into a texture. Two height buffers take
 * turns: each frame one is read as the current state while the other, holding the state before it,
 * is overwritten with the next. Awake makes the texture and Start sizes the buffers, both from
 * cols and rows, so these should not change afterwards.
 */
#include "levels/RippleWater.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void RippleWater::Awake() {
    rippleTexture = std::make_shared<Texture2D>(cols, rows, TextureFormat::RGB565);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) rippleTexture->SetPixel(col, row, (row + col) % 2 ? Color::red() : Color::blue());
    rippleTexture->Apply();
    // The texture is assigned once; ShowBuffer later repaints this same object.
    if (auto* renderer = GetComponent<MeshRenderer>()) renderer->material()->SetMainTexture(rippleTexture);
}

void RippleWater::Start() {
    // A negative size counts as zero, which gives empty buffers.
    const size_t cells = static_cast<size_t>(cols > 0 ? cols : 0) * static_cast<size_t>(rows > 0 ? rows : 0);
    buffer1.assign(cells, 0);
    buffer2.assign(cells, 0);
    heightMap.assign(cells, 0.0f);
}

void RippleWater::Update() {
    if (Input::GetMouseButtonDown(0) && cols > 0 && rows > 0) {
        const int col = Random::Range(0, cols);
        const int row = Random::Range(0, rows);
        const int index = col + row * cols;
        Log::Info("Make splash at {}", index);
        Splash(index);
    }
    // The buffer shown is the one just read, not the one just computed, which appears in the next
    // frame.
    if (swapMe) {
        RippleStep(buffer1, buffer2);
        ShowBuffer(buffer1);
    } else {
        RippleStep(buffer2, buffer1);
        ShowBuffer(buffer2);
    }
    swapMe = !swapMe;
}

void RippleWater::Splash(int index) {
    if (index >= 0 && static_cast<size_t>(index) < buffer1.size()) buffer1[static_cast<size_t>(index)] = -splashForce;
}

void RippleWater::RippleStep(const std::vector<int32_t>& from, std::vector<int32_t>& into) const {
    const size_t cells = static_cast<size_t>(cols) * static_cast<size_t>(rows);
    if (from.size() != cells || into.size() != cells) return;
    // Edge cells are skipped because they lack a neighbour on some side; their values are read but
    // not written here.
    for (int row = 1; row < rows - 1; ++row)
        for (int col = 1; col < cols - 1; ++col) {
            const size_t i = static_cast<size_t>(col + row * cols);
            const size_t w = static_cast<size_t>(cols);
            // In 64 bits, so four splashes side by side cannot overflow.
            const int64_t sum = static_cast<int64_t>(from[i - 1]) + from[i + 1] + from[i - w] + from[i + w];
            // Half the neighbours' sum minus the cell's older value: a lone -100 beside a resting
            // cell gives -50 before damping.
            const int64_t value = (sum >> 1) - into[i];
            // Truncation rounds towards zero, so with a dampner between 0 and 1 a value of 1 or -1
            // becomes 0 and ripples die out.
            into[i] = static_cast<int32_t>(std::trunc(dampner * static_cast<double>(value)));
        }
}

void RippleWater::ShowBuffer(const std::vector<int32_t>& buffer) {
    if (!rippleTexture || buffer.size() != static_cast<size_t>(cols) * static_cast<size_t>(rows)) return;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const float v = static_cast<float>(buffer[static_cast<size_t>(col + row * cols)]);
            // Maps heights to 0 to 1, with still water at 0.5, a mid grey. With maxWaveHeight 1, a
            // fresh splash gives -1, clamped to -0.5, so t is 0 and the cell is white.
            const float t = Mathf::Clamp(maxWaveHeight * v / static_cast<float>(splashForce), -0.5f, 0.5f) + 0.5f;
            rippleTexture->SetPixel(col, row, Color::Lerp(Color::white(), Color::black(), t));
        }
    rippleTexture->Apply();
}

}  // namespace vz::game
