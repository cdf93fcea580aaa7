/*
 * Packs and unpacks raw LZF blocks with liblzf. Empty input maps to empty output in both
 * directions without calling the library, so an empty result from Compress for non-empty input
 * means failure.
 */
#include "engine/codec/Lzf.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include <liblzf/lzf.h>

#include "engine/Log.h"

namespace vz {

ByteBuffer Lzf::Compress(ByteView input) {
    if (input.empty()) return {};
    // The library takes unsigned int sizes; this limit leaves room for the larger output buffer as
    // well.
    if (input.size() > UINT_MAX / 2) {
        Log::Error("Lzf: input of {} bytes is too large", input.size());
        return {};
    }
    // Incompressible data grows by one control byte per 32 literals.
    ByteBuffer out(input.size() + input.size() / 16 + 64);
    unsigned int written = lzf_compress(input.data(), static_cast<unsigned int>(input.size()), out.data(),
                                        static_cast<unsigned int>(out.size()));
    if (written == 0) {
        Log::Error("Lzf: compression failed for {} bytes", input.size());
        return {};
    }
    out.resize(written);
    return out;
}

std::optional<ByteBuffer> Lzf::Decompress(ByteView block, size_t maxSize) {
    if (block.empty()) return ByteBuffer{};
    maxSize = std::min(maxSize, kMaxDecompressedSize);
    // The block does not store its length: grow the buffer until it fits or the cap is reached.
    size_t capacity = std::min(maxSize, std::max<size_t>(block.size() * 4, 4096));
    ByteBuffer out;
    while (true) {
        out.resize(capacity);
        // Both failures return 0, and errno alone tells a buffer that is too small (E2BIG) from
        // corrupt data, so an old value must not linger.
        errno = 0;
        unsigned int written = lzf_decompress(block.data(), static_cast<unsigned int>(block.size()), out.data(),
                                              static_cast<unsigned int>(out.size()));
        if (written > 0) {
            out.resize(written);
            return out;
        }
        if (errno != E2BIG) {
            Log::Error("Lzf: corrupt block of {} bytes", block.size());
            return std::nullopt;
        }
        if (capacity >= maxSize) {
            Log::Error("Lzf: block inflates beyond {} bytes", maxSize);
            return std::nullopt;
        }
        // Clamping makes the last attempt use exactly `maxSize`, so a result of just that size
        // still fits.
        capacity = std::min(maxSize, capacity * 2);
    }
}

}  // namespace vz
