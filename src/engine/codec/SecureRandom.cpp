/*
 * Draws random bytes from OpenSSL and turns them into hex or alphanumeric text; both text forms go
 * through Bytes and return empty text if it fails.
 */
#include "engine/codec/SecureRandom.h"

#include <algorithm>
#include <climits>

#include <openssl/rand.h>

#include "engine/Log.h"
#include "engine/codec/Hex.h"

namespace vz {

ByteBuffer SecureRandom::Bytes(size_t count) {
    ByteBuffer out(count);
    size_t done = 0;
    while (done < count) {
        // RAND_bytes takes an int, so larger requests are split.
        int chunk = static_cast<int>(std::min<size_t>(count - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) {
            Log::Error("SecureRandom: generator failed");
            return {};
        }
        done += static_cast<size_t>(chunk);
    }
    return out;
}

std::string SecureRandom::HexText(size_t length) {
    // Rounds up for odd lengths: 5 characters take 3 bytes, giving 6 digits that are cut to 5.
    ByteBuffer bytes = Bytes((length + 1) / 2);
    if (bytes.size() * 2 < length) return {};
    std::string text = Hex::Encode(bytes);
    text.resize(length);
    return text;
}

std::string SecureRandom::AlnumText(size_t length) {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr unsigned kCount = sizeof(kAlphabet) - 1;
    // Bytes at or above the largest multiple of 62 are dropped so every character is equally likely.
    constexpr unsigned kLimit = 256 / kCount * kCount;
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        // The 8 extra bytes make up for dropped ones, and the loop asks again if that is not
        // enough. The request is never zero, so an empty result means failure.
        ByteBuffer bytes = Bytes(length - text.size() + 8);
        if (bytes.empty()) return {};
        for (uint8_t b : bytes) {
            // kLimit is 248. Bytes 248 to 255 would wrap to indexes 0 to 7 and make '0' to '7'
            // more frequent.
            if (b >= kLimit) continue;
            text.push_back(kAlphabet[b % kCount]);
            if (text.size() == length) break;
        }
    }
    return text;
}

}  // namespace vz
