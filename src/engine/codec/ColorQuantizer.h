#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace vz {

// Reduces a picture to a small palette by median cut, for GIF frames. Pictures that already
// use few enough colours keep them exactly.
class ColorQuantizer {
public:
    // At most `maxColors` (1..256) palette entries built from the pixels' RGB; alpha is ignored.
    static std::vector<Color32> BuildPalette(std::span<const Color32> pixels, int maxColors);

    explicit ColorQuantizer(std::vector<Color32> palette);
    const std::vector<Color32>& palette() const { return palette_; }
    // Index of the nearest palette entry (squared RGB distance).
    uint8_t Nearest(Color32 c);

private:
    std::vector<Color32> palette_;
    // Nearest index per 5-bit-per-channel cell, filled on first use; exact colours are looked
    // up first so a palette colour always maps to itself.
    std::vector<int16_t> cellCache_;
    std::vector<uint32_t> exactKeys_;  // colour << 8 | index, sorted
};

}  // namespace vz
