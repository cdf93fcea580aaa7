/*
 * Writes a complete PCM WAV of a 440 Hz tone to disk, building the header by hand, so audio tests
 * need no stored sound files.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace vz::testing {

// A 16-bit PCM WAV of a sine tone, `seconds` long.
inline void WriteWav(const std::filesystem::path& path, double seconds, int rate = 22050, int channels = 1) {
    std::filesystem::create_directories(path.parent_path());
    // Rounds to whole frames, and a frame holds one sample per channel: 0.5 s at 22050 Hz gives
    // 11025 frames, or 22050 bytes in mono.
    const uint32_t frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2u;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so a 44-byte header counts as 36.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.141592653589793 * 440.0 * i / rate));
        // Every channel gets the same sample.
        for (int c = 0; c < channels; ++c) u16(static_cast<uint16_t>(s));
    }
}

}  // namespace vz::testing
