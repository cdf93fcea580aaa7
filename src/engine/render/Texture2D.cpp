/*
 * Stores pixels as tightly packed bytes in one of four formats and converts them to and from
 * Color32. Single-pixel access goes through one index function that applies the wrap mode, so
 * stray coordinates still land inside the array. Pixel writes change memory only; the content
 * version moves in Apply and Reinitialize. The loaders decode first, then resize, fill and apply,
 * and fall back to a visible pattern on failure.
 */
#include "engine/render/Texture2D.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/detail/PngCodec.h"

namespace vz {
namespace {

// A width of 0 becomes 1 and 9000 becomes 8192, so the pixel array is never empty and wrapping
// never divides by zero.
int ClampSize(int v, const char* what) {
    if (v >= 1 && v <= Texture2D::kMaxSize) return v;
    Log::Error("Texture2D: {} {} out of range 1..{}", what, v, Texture2D::kMaxSize);
    return Mathf::Clamp(v, 1, Texture2D::kMaxSize);
}

int Wrap(int v, int size, TextureWrapMode mode) {
    if (v >= 0 && v < size) return v;
    if (mode == TextureWrapMode::Clamp) return v < 0 ? 0 : size - 1;
    // The remainder keeps the sign of v in C++: for size 8, -1 gives -1 and is moved up to 7,
    // while 9 gives 1.
    int m = v % size;
    return m < 0 ? m + size : m;
}

// Clamping comes first so that 2.0 gives 255 instead of overflowing the byte; 0.25 gives 63.75,
// rounded to 64.
uint8_t To8(float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : Texture(ClampSize(width, "width"), ClampSize(height, "height")), format_(format) {
    // Uses the clamped members, not the arguments, so the array matches the size the texture
    // reports.
    data_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
}

Texture2D::~Texture2D() { detail::ReleaseGpuSlot(gpu_, detail::GpuKind::Texture); }

int Texture2D::bytesPerPixel() const {
    switch (format_) {
        case TextureFormat::RGBA32: return 4;
        case TextureFormat::RGB24: return 3;
        case TextureFormat::RGB565: return 2;
        case TextureFormat::Alpha8: return 1;
    }
    return 4;
}

Color32 Texture2D::ToColor32(Color c) { return {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}; }

Color Texture2D::ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

// Gives a byte offset, not a pixel number. Rows have no padding: in a 4-pixel-wide RGB24 texture,
// (1, 2) is at (2 * 4 + 1) * 3 = 27.
size_t Texture2D::Index(int x, int y) const {
    x = Wrap(x, width_, wrap_);
    y = Wrap(y, height_, wrap_);
    return (static_cast<size_t>(y) * width_ + x) * bytesPerPixel();
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    uint8_t* p = &data_[Index(x, y)];
    switch (format_) {
        case TextureFormat::RGBA32:
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            break;
        case TextureFormat::RGB24:
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
            break;
        case TextureFormat::RGB565: {
            // Stored as the native 16-bit word GL reads for GL_UNSIGNED_SHORT_5_6_5.
            auto r = static_cast<uint16_t>((c.r * 31 + 127) / 255);
            // Adding 127, half of 255, rounds to the nearest step: green 128 becomes (8064 + 127)
            // / 255 = 32 of 63.
            auto g = static_cast<uint16_t>((c.g * 63 + 127) / 255);
            auto b = static_cast<uint16_t>((c.b * 31 + 127) / 255);
            uint16_t word = static_cast<uint16_t>((r << 11) | (g << 5) | b);
            // Copying bytes avoids accessing the byte array through a 16-bit pointer, which would
            // break aliasing rules.
            std::memcpy(p, &word, 2);
            break;
        }
        case TextureFormat::Alpha8:
            p[0] = c.a;
            break;
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    const uint8_t* p = &data_[Index(x, y)];
    switch (format_) {
        case TextureFormat::RGBA32: return {p[0], p[1], p[2], p[3]};
        case TextureFormat::RGB24: return {p[0], p[1], p[2], 255};
        case TextureFormat::RGB565: {
            uint16_t word;
            std::memcpy(&word, p, 2);
            int r = (word >> 11) & 31, g = (word >> 5) & 63, b = word & 31;
            // Scales back with rounding, so 0 and full intensity return exactly, but values
            // between can shift: red 128 is stored as 16 and reads back as 132.
            return {static_cast<uint8_t>((r * 255 + 15) / 31), static_cast<uint8_t>((g * 255 + 31) / 63),
                    static_cast<uint8_t>((b * 255 + 15) / 31), 255};
        }
        // Only alpha is stored in this format, so the colour reads as white whatever was written.
        case TextureFormat::Alpha8: return {255, 255, 255, p[0]};
    }
    return {};
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    // The count has to match exactly, because the block copy below reads as many bytes as the
    // texture holds.
    if (pixels.size() != static_cast<size_t>(width_) * height_) {
        Log::Error("Texture2D::SetPixels32: {} pixels for a {}x{} texture", pixels.size(), width_, height_);
        return;
    }
    // This shortcut relies on Color32 being four bytes in r, g, b, a order, the same as the stored
    // format.
    if (format_ == TextureFormat::RGBA32) {
        std::memcpy(data_.data(), pixels.data(), data_.size());
        return;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel32(x, y, pixels[static_cast<size_t>(y) * width_ + x]);
}

std::vector<Color32> Texture2D::GetPixels32() const {
    std::vector<Color32> out(static_cast<size_t>(width_) * height_);
    if (format_ == TextureFormat::RGBA32) {
        std::memcpy(out.data(), data_.data(), data_.size());
        return out;
    }
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) out[static_cast<size_t>(y) * width_ + x] = GetPixel32(x, y);
    return out;
}

void Texture2D::Fill(Color32 c) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) SetPixel32(x, y, c);
}

// The format must be set before the array is sized, since bytesPerPixel() reads it. Old pixels are
// discarded even when the size stays the same.
void Texture2D::Reinitialize(int width, int height, TextureFormat format) {
    width_ = ClampSize(width, "width");
    height_ = ClampSize(height, "height");
    format_ = format;
    data_.assign(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0);
    ++version_;
}

// Dividing by 8 numbers the squares and the parity of the sum picks the colour: (0, 0) is magenta,
// (8, 0) black and (8, 8) magenta again.
void Texture2D::FillMissingPattern() {
    // 8-pixel magenta and black squares: impossible to mistake for real art.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            SetPixel32(x, y, ((x / 8 + y / 8) % 2) ? Color32{0, 0, 0, 255} : Color32{255, 0, 255, 255});
}

bool Texture2D::LoadImage(std::span<const uint8_t> encoded) {
    detail::DecodedImage img;
    std::string error;
    if (!detail::DecodeImage(encoded, kMaxSize, img, error)) {
        Log::Error("Texture2D::LoadImage: unreadable image ({})", error);
        // The format is forced to RGBA32 so the pattern keeps its colours even if the texture was
        // Alpha8.
        Reinitialize(32, 32, TextureFormat::RGBA32);
        FillMissingPattern();
        return false;
    }
    // Alpha8 would lose the picture's colours, so it changes to RGBA32. Other formats stay, which
    // means an RGB24 or RGB565 texture drops the picture's alpha.
    Reinitialize(img.width, img.height, format_ == TextureFormat::Alpha8 ? TextureFormat::RGBA32 : format_);
    SetPixels32(img.pixels);
    Apply();
    return true;
}

bool Texture2D::LoadPNG(std::span<const uint8_t> encoded, int maxSide) {
    uint32_t width = 0, height = 0;
    // Only the header is read here, so an oversized picture is turned away before memory is spent
    // on its pixels.
    if (!detail::PngHeaderSize(encoded, width, height)) {
        Log::Error("Texture2D::LoadPNG: not a PNG picture");
    } else if (width > static_cast<uint32_t>(std::min(maxSide, kMaxSize)) ||
               height > static_cast<uint32_t>(std::min(maxSide, kMaxSize))) {
        Log::Error("Texture2D::LoadPNG: declared size {}x{} is over {}", width, height, std::min(maxSide, kMaxSize));
    } else {
        return LoadImage(encoded);
    }
    // Both refusals above end here; a decoding failure inside LoadImage has already left the same
    // pattern.
    Reinitialize(32, 32, TextureFormat::RGBA32);
    FillMissingPattern();
    return false;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    bool alpha = format_ == TextureFormat::RGBA32 || format_ == TextureFormat::Alpha8;
    return detail::EncodePng(width_, height_, GetPixels32(), alpha);
}

// Does not return null: failures give the one shared missing texture, so a caller that writes into
// the result may be changing it for every other holder.
std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Texture '{}' not found; using the missing-texture pattern", path);
        return missingTexture();
    }
    // The extra parentheses stop this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    detail::DecodedImage img;
    std::string error;
    if (!detail::DecodeImage(bytes, kMaxSize, img, error)) {
        Log::Error("Texture '{}' is unreadable ({}); using the missing-texture pattern", path, error);
        return missingTexture();
    }
    auto tex = std::make_shared<Texture2D>(img.width, img.height, TextureFormat::RGBA32);
    tex->SetPixels32(img.pixels);
    tex->Apply();
    return tex;
}

// Built on the first call and kept for the rest of the run. Every caller gets the same object, so
// its pixels and settings should be left alone.
std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    static std::shared_ptr<Texture2D> white = [] {
        auto t = std::make_shared<Texture2D>(4, 4, TextureFormat::RGBA32);
        t->Fill({255, 255, 255, 255});
        t->Apply();
        return t;
    }();
    return white;
}

std::shared_ptr<Texture2D> Texture2D::missingTexture() {
    static std::shared_ptr<Texture2D> missing = [] {
        auto t = std::make_shared<Texture2D>(32, 32, TextureFormat::RGBA32);
        t->FillMissingPattern();
        // Point filtering keeps the edges of the squares sharp when enlarged.
        t->SetFilterMode(FilterMode::Point);
        t->Apply();
        return t;
    }();
    return missing;
}

}  // namespace vz
