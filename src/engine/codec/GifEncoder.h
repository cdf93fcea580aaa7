#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/codec/ByteView.h"
#include "engine/codec/GifAnimation.h"

namespace vz {

// Writes an animated GIF89a in memory, one frame at a time, so a long recording never holds
// all its pictures at once. Each frame gets its own palette of up to 256 colours; pixels with
// alpha below 128 become transparent.
class GifEncoder {
public:
    // `loopCount` 0 repeats forever, n > 0 repeats n times after the first play (n + 1 plays),
    // negative writes no loop block (one play).
    GifEncoder(int width, int height, int loopCount = 0);
    ~GifEncoder();
    GifEncoder(const GifEncoder&) = delete;
    GifEncoder& operator=(const GifEncoder&) = delete;

    // `pixels` holds width * height colours, rows top to bottom. False (logged) on a size mismatch
    // or a write failure, after which the encoder is spent.
    bool AddFrame(std::span<const Color32> pixels, int delayCentiseconds);
    // The file bytes; nullopt (logged) without frames or after a failure.
    std::optional<ByteBuffer> Finish();

    static std::optional<ByteBuffer> Encode(const GifAnimation& animation);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vz
