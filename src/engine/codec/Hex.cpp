/*
 * Converts bytes to hexadecimal text and back, two characters per byte with the high half first;
 * decoding stops at the first bad character and returns no partial result.
 */
#include "engine/codec/Hex.h"

#include "engine/Log.h"

namespace vz {

namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int NibbleValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string Hex::Encode(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // The byte 0xAF gives index 10, 'a', and then index 15, 'f'.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

std::optional<ByteBuffer> Hex::Decode(std::string_view text) {
    if (text.size() % 2 != 0) {
        Log::Error("Hex: odd length {}", text.size());
        return std::nullopt;
    }
    ByteBuffer out;
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = NibbleValue(text[i]);
        int lo = NibbleValue(text[i + 1]);
        if (hi < 0 || lo < 0) {
            Log::Error("Hex: invalid character at offset {}", hi < 0 ? i : i + 1);
            return std::nullopt;
        }
        // "3c" gives 3 and 12, so 3 * 16 + 12 = 60.
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return out;
}

}  // namespace vz
