/*
 * Reads and writes UTF-8 without keeping state, and asks utf8proc for character classes. The
 * readers all rest on Decode, which consumes at least one byte per call, so their loops end on any
 * input. NextCodePoint hides whether a sequence was valid behind U+FFFD, while IsValidUtf8 and
 * RemoveInvalidUtf8 call Decode directly because they need that answer.
 */
#include "engine/text/TextUtil.h"

#include <utf8proc.h>

namespace vz {
namespace {

bool IsScalarValue(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

// Decodes one sequence. Returns its length in bytes; valid tells whether it formed a code point.
std::size_t Decode(std::string_view text, std::size_t pos, char32_t& codePoint, bool& valid) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    // Read without a bounds check, so pos must lie inside the text; the callers test this first.
    const unsigned char lead = byte(0);
    valid = false;
    codePoint = TextUtil::kReplacement;
    if (lead < 0x80) {
        valid = true;
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    // The allowed range of the second byte rules out overlong forms, surrogates and values past U+10FFFF.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms, so two-byte sequences start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        // E0 A0 80 is U+0800, the first value that needs three bytes; ED 9F BF is U+D7FF, the last
        // before the surrogates.
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        // F0 90 80 80 is U+10000 and F4 8F BF BF is U+10FFFF, the two ends of the four-byte range.
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        // A stray continuation byte or a byte that can start no sequence is skipped alone.
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return i;
        const unsigned char b = byte(i);
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        // The offending byte is not consumed, as it may start the next sequence: E2 41 gives
        // U+FFFD and then 'A'.
        if (b < low || b > high) return i;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    valid = true;
    codePoint = value;
    return length;
}

utf8proc_category_t Category(char32_t c) {
    // Surrogates and values past U+10FFFF count as unassigned, hence neither letter nor digit.
    if (!IsScalarValue(c)) return UTF8PROC_CATEGORY_CN;
    return utf8proc_category(static_cast<utf8proc_int32_t>(c));
}

}  // namespace

bool TextUtil::NextCodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint) {
    if (pos >= text.size()) return false;
    bool valid = false;
    pos += Decode(text, pos, codePoint, valid);
    return true;
}

std::vector<char32_t> TextUtil::CodePoints(std::string_view text) {
    std::vector<char32_t> out;
    // Each code point takes at least one byte, so this is always enough room.
    out.reserve(text.size());
    std::size_t pos = 0;
    char32_t c = 0;
    while (NextCodePoint(text, pos, c)) out.push_back(c);
    return out;
}

void TextUtil::AppendUtf8(std::string& out, char32_t c) {
    if (!IsScalarValue(c)) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // U+1F600 becomes F0 9F 98 80.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool TextUtil::IsLetter(char32_t c) {
    switch (Category(c)) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO: return true;
        default: return false;
    }
}

// Other numeric characters, such as a superscript two or a Roman numeral sign, are not digits
// here.
bool TextUtil::IsDigit(char32_t c) { return Category(c) == UTF8PROC_CATEGORY_ND; }

bool TextUtil::IsLetterOrDigit(char32_t c) { return IsLetter(c) || IsDigit(c); }

std::size_t TextUtil::Utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t pos = 0;
    char32_t c = 0;
    while (NextCodePoint(text, pos, c)) units += c > 0xFFFF ? 2 : 1;
    return units;
}

std::string TextUtil::TruncateToUtf16Length(std::string_view text, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        NextCodePoint(text, next, c);
        units += c > 0xFFFF ? 2 : 1;
        // pos moves only once the code point fits. With a limit of 2, 'a' followed by U+1F600
        // counts 1 and then 3, so only "a" is kept. Invalid bytes within the limit are copied
        // unchanged.
        if (units > maxUnits) break;
        pos = next;
    }
    return std::string(text.substr(0, pos));
}

bool TextUtil::IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        bool valid = false;
        pos += Decode(text, pos, c, valid);
        // The flag decides, not the code point, since a U+FFFD properly encoded in the text is
        // valid.
        if (!valid) return false;
    }
    return true;
}

std::string TextUtil::RemoveInvalidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        bool valid = false;
        const std::size_t length = Decode(text, pos, c, valid);
        if (valid) out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

}  // namespace vz
