#pragma once

#include <optional>

#include "engine/codec/ByteView.h"

namespace vz {

// Raw LZF blocks (no header, no length): the compact form of saved bridges.
class Lzf {
public:
    // Outside data never inflates past this; larger results are refused.
    static constexpr size_t kMaxDecompressedSize = 4u << 20;

    static ByteBuffer Compress(ByteView input);
    // nullopt (logged) on corrupt data or when the result would exceed `maxSize` (itself capped
    // at kMaxDecompressedSize). A raw block has no checksum: a block cut exactly between two
    // instructions still decodes, shorter.
    static std::optional<ByteBuffer> Decompress(ByteView block, size_t maxSize = kMaxDecompressedSize);
};

}  // namespace vz
