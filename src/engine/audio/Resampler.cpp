/*
 * Steps through the input frames `pitch` at a time and blends the two nearest frames, channel by
 * channel.
 */
#include "engine/audio/Resampler.h"

#include <cmath>

namespace vz {

std::vector<int16_t> ResampleForPitch(const int16_t* samples, size_t sampleCount, int channels, float pitch) {
    std::vector<int16_t> out;
    if (!samples || channels <= 0) return out;
    const size_t ch = static_cast<size_t>(channels);
    const size_t inFrames = sampleCount / ch;
    if (inFrames == 0) return out;
    if (!(pitch >= 0.1f)) pitch = 0.1f;  // NaN too
    if (pitch > 10.0f) pitch = 10.0f;
    const double step = pitch;
    // Counts the steps that land on or before the last frame: 10 frames at pitch 2 give floor(9 /
    // 2) + 1 = 5, read from frames 0, 2, 4, 6 and 8.
    const size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(inFrames - 1) / step)) + 1;
    out.resize(outFrames * ch);
    for (size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        size_t f0 = static_cast<size_t>(at);
        if (f0 >= inFrames) f0 = inFrames - 1;
        // The last frame has no successor and blends with itself.
        const size_t f1 = f0 + 1 < inFrames ? f0 + 1 : f0;
        const double frac = at - static_cast<double>(f0);
        for (size_t c = 0; c < ch; ++c) {
            const double a = samples[f0 * ch + c];
            const double b = samples[f1 * ch + c];
            out[i * ch + c] = static_cast<int16_t>(std::lrint(a + (b - a) * frac));
        }
    }
    return out;
}

}  // namespace vz
