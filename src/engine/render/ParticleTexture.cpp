/*
 * Builds a 64 x 64 white disc, opaque in the middle and clear at the rim, on the first call and
 * returns that same texture afterwards.
 */
#include "engine/render/detail/ParticleTexture.h"

#include <cmath>

#include "engine/render/Texture2D.h"

namespace vz::detail {

std::shared_ptr<Texture2D> ParticleTexture() {
    static std::shared_ptr<Texture2D> tex = [] {
        constexpr int kSize = 64;
        auto t = std::make_shared<Texture2D>(kSize, kSize, TextureFormat::RGBA32);
        t->SetWrapMode(TextureWrapMode::Clamp);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
                float r = std::sqrt(dx * dx + dy * dy);
                // An inverted smoothstep: r = 0.5 gives 1 - 0.25 * 2 = 0.5. Corners, where r
                // reaches about 1.39, are held at zero.
                float a = r >= 1.0f ? 0.0f : 1.0f - r * r * (3.0f - 2.0f * r);
                t->SetPixel(x, y, Color(1, 1, 1, a));
            }
        t->Apply();
        return t;
    }();
    return tex;
}

}  // namespace vz::detail
