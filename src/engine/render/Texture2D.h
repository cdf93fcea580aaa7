#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace vz {

enum class TextureFormat { RGBA32, RGB24, RGB565, Alpha8 };

// A texture whose pixels live in memory: written pixel by pixel, loaded from PNG or JPEG bytes,
// encoded to PNG. Pixel (0, 0) is the bottom-left corner. Writes reach the GPU after Apply().
class Texture2D : public Texture {
public:
    static constexpr int kMaxSize = 8192;

    // Sizes outside 1..kMaxSize are clamped (logged).
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
    ~Texture2D() override;

    TextureFormat format() const { return format_; }

    // Coordinates outside the texture wrap or clamp as the wrap mode says.
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, ToColor32(c)); }
    Color GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
    void SetPixel32(int x, int y, Color32 c);
    Color32 GetPixel32(int x, int y) const;
    // Rows from the bottom; a span of the wrong length is logged and ignored.
    void SetPixels32(std::span<const Color32> pixels);
    std::vector<Color32> GetPixels32() const;
    void Fill(Color32 c);
    // Sends the pixels to the GPU before the next draw that samples this texture.
    void Apply() { ++version_; }
    // New size (and format); the pixels become transparent black.
    void Reinitialize(int width, int height, TextureFormat format);

    // Replaces size and pixels with a decoded PNG or JPEG. Bad bytes are logged and leave the
    // magenta-and-black "missing" pattern, so the fault shows on screen.
    bool LoadImage(std::span<const uint8_t> encoded);
    // The same for pictures from outside the game (previews in the data folder): PNG only, and a
    // declared size above maxSide on either side is refused before anything is decoded.
    bool LoadPNG(std::span<const uint8_t> encoded, int maxSide = kMaxSize);
    // Rows top first, as PNG wants them; RGB24 and RGB565 encode without alpha.
    std::vector<uint8_t> EncodeToPNG() const;

    // Loads a PNG or JPEG file; a missing or bad file is logged and gives the shared "missing" texture.
    static std::shared_ptr<Texture2D> Load(const std::string& path);
    static std::shared_ptr<Texture2D> whiteTexture();
    static std::shared_ptr<Texture2D> missingTexture();

    // Engine use: the stored bytes, rows from the bottom, in the texture's format.
    const std::vector<uint8_t>& rawData() const { return data_; }
    int bytesPerPixel() const;

    static Color32 ToColor32(Color c);
    static Color ToColor(Color32 c);

private:
    size_t Index(int x, int y) const;
    void FillMissingPattern();

    TextureFormat format_;
    std::vector<uint8_t> data_;
};

}  // namespace vz
