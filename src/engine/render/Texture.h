#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/render/detail/GpuSlot.h"

namespace vz {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };

// Base of the textures a material can sample: pixel textures and render targets.
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Vector2 texelSize() const { return {1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_)}; }
    FilterMode filterMode() const { return filter_; }
    void SetFilterMode(FilterMode m) { filter_ = m; }
    TextureWrapMode wrapMode() const { return wrap_; }
    void SetWrapMode(TextureWrapMode m) { wrap_ = m; }
    virtual bool isRenderTexture() const { return false; }

    // Engine use: bumps whenever the pixels the GPU should see change.
    uint64_t contentVersion() const { return version_; }
    detail::GpuSlot& gpuSlot() const { return gpu_; }

protected:
    Texture(int width, int height) : width_(width), height_(height) {}

    int width_;
    int height_;
    uint64_t version_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
    TextureWrapMode wrap_ = TextureWrapMode::Repeat;
    mutable detail::GpuSlot gpu_;
};

}  // namespace vz
