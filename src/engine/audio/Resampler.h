#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vz {

// SDL_mixer has no pitch control, so a pitched sound is a copy of the samples played `pitch` times
// faster: interleaved signed 16-bit frames in, linearly interpolated frames out, length / pitch.
// Pitch is clamped to [0.1, 10]; an empty or partial-frame input gives what whole frames it holds.
std::vector<int16_t> ResampleForPitch(const int16_t* samples, size_t sampleCount, int channels, float pitch);

}  // namespace vz
