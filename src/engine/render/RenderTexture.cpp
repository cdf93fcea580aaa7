/*
 * Tracks the size of an off-screen target on the CPU side and fetches its pixels through the live
 * GL device. The constructor and Resize put sizes through the same clamp, and ToTexture2D builds
 * on ReadPixels.
 */
#include "engine/render/RenderTexture.h"

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GlDevice.h"

namespace vz {
namespace {

int ClampSize(int v) {
    if (v >= 1 && v <= RenderTexture::kMaxSize) return v;
    Log::Error("RenderTexture: size {} out of range 1..{}", v, RenderTexture::kMaxSize);
    return Mathf::Clamp(v, 1, RenderTexture::kMaxSize);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height) : Texture(ClampSize(width), ClampSize(height)) {
    wrap_ = TextureWrapMode::Clamp;
}

RenderTexture::~RenderTexture() { detail::ReleaseGpuSlot(gpu_, detail::GpuKind::RenderTarget); }

void RenderTexture::Resize(int width, int height) {
    width_ = ClampSize(width);
    height_ = ClampSize(height);
    // No GL call is made here; the raised version is the only trace left by a Resize to the size
    // it already had.
    ++version_;
}

std::vector<Color32> RenderTexture::ReadPixels() const {
    if (auto* device = detail::GlDevice::live()) return device->ReadPixels(*this);
    return {};
}

std::shared_ptr<Texture2D> RenderTexture::ToTexture2D() const {
    auto tex = std::make_shared<Texture2D>(width_, height_, TextureFormat::RGBA32);
    auto pixels = ReadPixels();
    // Both sizes are at least 1, so an empty read never matches and SetPixels32 is skipped.
    if (pixels.size() == static_cast<size_t>(width_) * height_) tex->SetPixels32(pixels);
    tex->Apply();
    return tex;
}

}  // namespace vz
