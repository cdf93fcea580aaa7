#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace vz::detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // rows from the bottom
};

// Decodes PNG or JPEG bytes; false with a reason for anything unreadable or larger than maxSide.
bool DecodeImage(std::span<const uint8_t> bytes, int maxSide, DecodedImage& out, std::string& error);
// A PNG's declared size, read from its header before anything is decoded; false for other formats.
bool PngHeaderSize(std::span<const uint8_t> bytes, uint32_t& width, uint32_t& height);
// PNG bytes of pixels given bottom row first; empty on failure (logged).
std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> bottomUp, bool withAlpha);

}  // namespace vz::detail
