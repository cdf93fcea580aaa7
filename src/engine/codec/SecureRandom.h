#pragma once

#include <string>

#include "engine/codec/ByteView.h"

namespace vz {

// Unpredictable values from the operating system's CSPRNG, for nonces and temporary file
// names. Game logic that must repeat uses Random instead.
class SecureRandom {
public:
    // Empty if the generator fails (logged); callers must not fall back to a weak source.
    static ByteBuffer Bytes(size_t count);
    // `length` lower-case hex characters.
    static std::string HexText(size_t length);
    // `length` characters from [0-9A-Za-z], each equally likely.
    static std::string AlnumText(size_t length);
};

}  // namespace vz
