#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

// Base64 with the standard alphabet and '=' padding.
class Base64 {
public:
    static std::string Encode(ByteView bytes);
    static std::string Encode(std::string_view text) { return Encode(AsBytes(text)); }
    // Strict: padded length, alphabet only, no whitespace, zero pad bits. Anything else is
    // logged and gives nullopt, so a damaged payload is never half-read.
    static std::optional<ByteBuffer> Decode(std::string_view text);
};

}  // namespace vz
