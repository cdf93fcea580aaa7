#pragma once

#include <optional>

#include "engine/codec/ByteView.h"
#include "engine/codec/GifAnimation.h"

namespace vz {

// Reads a GIF (still or animated) into full RGBA frames, with each frame's disposal and
// transparency already applied.
class GifDecoder {
public:
    struct Limits {
        int maxCanvasPixels = 4096 * 4096;
        int maxFrames = 4096;
        size_t maxTotalBytes = size_t(512) << 20;  // all decoded frames together
    };

    // nullopt (logged) for data that is not a GIF, is damaged, or breaks a limit. A file whose
    // trailer is missing after whole frames still gives those frames.
    static std::optional<GifAnimation> Decode(ByteView bytes) { return Decode(bytes, Limits{}); }
    static std::optional<GifAnimation> Decode(ByteView bytes, const Limits& limits);
};

}  // namespace vz
