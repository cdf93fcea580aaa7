/*
 * Converts bytes to Base64 text and back, three bytes to four symbols, using a 24-bit integer as
 * the meeting point. Both directions share one alphabet, from which the reverse table is built at
 * compile time. Decoding returns nullopt at the first error, discarding what it had gathered.
 */
#include "engine/codec/Base64.h"

#include <array>

#include "engine/Log.h"

namespace vz {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    // -1 marks bytes outside the alphabet, since 0 is the valid value of 'A'.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(kAlphabet[v >> 6 & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits. The single byte 0x4D becomes 0x4D0000, whose top two
        // symbols are 19 and 16, giving "TQ==".
        uint32_t v = uint32_t(bytes[i]) << 16 | (rest == 2 ? uint32_t(bytes[i + 1]) << 8 : 0);
        out.push_back(kAlphabet[v >> 18 & 63]);
        out.push_back(kAlphabet[v >> 12 & 63]);
        out.push_back(rest == 2 ? kAlphabet[v >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<ByteBuffer> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        Log::Error("Base64: length {} is not a multiple of 4", text.size());
        return std::nullopt;
    }
    size_t padding = 0;
    // The length is a non-zero multiple of 4 here, so reading the second-last character is in
    // range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    ByteBuffer out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t symbols = last ? 4 - padding : 4;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            uint8_t c = static_cast<uint8_t>(text[i + k]);
            // Only the trailing padding counted above is read as zero; '=' anywhere else maps to
            // -1 and is refused. "TR==" passes this step as 0x4D1000 but fails the pad-bit check
            // below.
            int d = k < symbols ? kReverse[c] : 0;
            if (d < 0) {
                Log::Error("Base64: invalid character at offset {}", i + k);
                return std::nullopt;
            }
            v = v << 6 | static_cast<uint32_t>(d);
        }
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (symbols >= 3) out.push_back(static_cast<uint8_t>(v >> 8));
        if (symbols == 4) out.push_back(static_cast<uint8_t>(v));
        // Bits below the last whole byte must be zero, otherwise two texts would decode alike.
        if ((symbols == 2 && (v & 0xFFFF) != 0) || (symbols == 3 && (v & 0xFF) != 0)) {
            Log::Error("Base64: non-zero pad bits at offset {}", i);
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace vz
