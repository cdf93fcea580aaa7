#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace vz {

class Texture2D;

// A colour and depth target a camera renders into (previews, GIF frames, the screen itself). It can
// be sampled like any texture and read back to memory.
class RenderTexture : public Texture {
public:
    static constexpr int kMaxSize = 8192;

    // Sizes outside 1..kMaxSize are clamped (logged).
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    bool isRenderTexture() const override { return true; }
    // New size; the content is lost.
    void Resize(int width, int height);

    // The pixels, rows from the bottom. Without a GL device (null renderer) there are none: empty.
    std::vector<Color32> ReadPixels() const;
    // A copy in a new texture; transparent black without a GL device.
    std::shared_ptr<Texture2D> ToTexture2D() const;
};

}  // namespace vz
