#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

// Lower-case hexadecimal text, the form digests and nonces are sent in.
class Hex {
public:
    static std::string Encode(ByteView bytes);
    // Accepts either case; odd lengths and other characters are an error (logged, nullopt).
    static std::optional<ByteBuffer> Decode(std::string_view text);
};

}  // namespace vz
