#pragma once

#include <string>
#include <string_view>

#include "engine/codec/ByteView.h"

namespace vz {

// HMAC with SHA-1, as request signing schemes of web services expect.
class HmacSha1 {
public:
    static constexpr size_t kDigestSize = 20;

    // The 20-byte tag; empty if the crypto library fails (logged).
    static ByteBuffer Compute(ByteView key, ByteView data);
    static ByteBuffer Compute(std::string_view key, std::string_view data) { return Compute(AsBytes(key), AsBytes(data)); }
    static std::string Hex(std::string_view key, std::string_view data);
    static std::string Base64(std::string_view key, std::string_view data);
};

}  // namespace vz
