#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

// UTF-8 helpers for text typed by players and for length limits counted the way web services
// count them (UTF-16 code units). Bad bytes never throw: they decode as U+FFFD.
class TextUtil {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point starting at pos and moves pos past it; false at the end of the text.
    // An invalid sequence yields U+FFFD and skips its longest valid-looking start (at least one
    // byte), so "\xE2\x82" then "A" reads as U+FFFD, 'A'.
    static bool NextCodePoint(std::string_view text, std::size_t& pos, char32_t& codePoint);
    static std::vector<char32_t> CodePoints(std::string_view text);
    // A surrogate or a value past U+10FFFF is written as U+FFFD.
    static void AppendUtf8(std::string& out, char32_t codePoint);

    // Unicode letter classes (Lu, Ll, Lt, Lm, Lo) and decimal digits (Nd).
    static bool IsLetter(char32_t codePoint);
    static bool IsDigit(char32_t codePoint);
    static bool IsLetterOrDigit(char32_t codePoint);

    // Code points above U+FFFF count twice; each invalid sequence counts once, as its U+FFFD would.
    static std::size_t Utf16Length(std::string_view text);
    // The longest start of the text within maxUnits UTF-16 units, never splitting a code point.
    static std::string TruncateToUtf16Length(std::string_view text, std::size_t maxUnits);

    static bool IsValidUtf8(std::string_view text);
    // Drops every invalid sequence and keeps the rest unchanged.
    static std::string RemoveInvalidUtf8(std::string_view text);
};

}  // namespace vz
