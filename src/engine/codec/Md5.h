#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

// MD5 digests, used as content checksums and request signatures (never for secrecy).
class Md5 {
public:
    using Digest = std::array<uint8_t, 16>;

    static Digest Compute(ByteView bytes);
    // The 32-character lower-case hex form.
    static std::string Hex(ByteView bytes);
    static std::string Hex(std::string_view text) { return Hex(AsBytes(text)); }
};

}  // namespace vz
