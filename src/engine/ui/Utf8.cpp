/*
 * Decodes, counts and steps through UTF-8 text by byte offset. Next is the base: the scanning
 * loops end only because it moves i forward. GraphemeBoundaries scans the whole string on each
 * call, and the caret and word functions search the list it returns, so each such call costs time
 * in proportion to the text. GraphemeBoundaryFrom avoids that by starting at a boundary the caller
 * already knows.
 */
#include "engine/ui/detail/Utf8.h"

#include <utf8proc.h>

#include "engine/text/TextUtil.h"

namespace vz::ui::utf8 {

// Zero is returned on failure but is also a valid NUL character, so loops test i against the size
// and not the result.
char32_t Next(std::string_view s, size_t& i) {
    char32_t cp = 0;
    if (!TextUtil::NextCodePoint(s, i, cp)) return 0;
    return cp;
}

void Append(std::string& out, char32_t cp) { TextUtil::AppendUtf8(out, cp); }

std::string Encode(char32_t cp) {
    std::string s;
    Append(s, cp);
    return s;
}

std::string Sanitize(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) Append(out, Next(s, i));
    return out;
}

size_t CountCodepoints(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

std::vector<size_t> GraphemeBoundaries(std::string_view s) {
    // Starting with 0 means the list is never empty, and empty text gives just {0}. An "e" with a
    // two-byte combining accent followed by "x" gives {0, 3, 4}.
    std::vector<size_t> out{0};
    // Carried from pair to pair, because flags and joined emoji can't be split correctly from two
    // neighbouring code points alone.
    utf8proc_int32_t state = 0;
    char32_t prev = 0;
    bool first = true;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        char32_t cp = Next(s, i);
        if (!first && utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(prev),
                                                       static_cast<utf8proc_int32_t>(cp), &state))
            out.push_back(start);
        first = false;
        prev = cp;
    }
    if (!s.empty()) out.push_back(s.size());
    return out;
}

size_t NextGrapheme(std::string_view s, size_t i) {
    for (size_t b : GraphemeBoundaries(s))
        if (b > i) return b;
    return s.size();
}

size_t PrevGrapheme(std::string_view s, size_t i) {
    size_t best = 0;
    for (size_t b : GraphemeBoundaries(s)) {
        if (b >= i) break;
        best = b;
    }
    return best;
}

size_t SnapToGrapheme(std::string_view s, size_t i) {
    size_t best = 0;
    for (size_t b : GraphemeBoundaries(s)) {
        if (b > i) break;
        best = b;
    }
    return best;
}

BoundaryNear GraphemeBoundaryFrom(std::string_view s, size_t from, size_t i) {
    if (i <= from || from >= s.size()) return {from, from};
    utf8proc_int32_t state = 0;
    size_t last = from;
    size_t pos = from;
    char32_t prev = Next(s, pos);
    while (pos < s.size()) {
        size_t start = pos;
        char32_t cp = Next(s, pos);
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(prev), static_cast<utf8proc_int32_t>(cp),
                                             &state)) {
            // For "abc" read from 0 with i at 2, the boundary at 1 becomes last and the one at 2
            // ends the search, giving {2, 1}.
            if (start >= i) return {start, last};
            last = start;
        }
        prev = cp;
    }
    return {s.size(), last};
}

size_t CountGraphemes(std::string_view s) { return GraphemeBoundaries(s).size() - 1; }

size_t ByteOfCodepoint(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t k = 0; k < n && i < s.size(); ++k) Next(s, i);
    return i;
}

// An offset inside a code point counts that code point too: byte 1 of a two-byte letter gives 1.
size_t CodepointOfByte(std::string_view s, size_t byte) {
    size_t n = 0;
    for (size_t i = 0; i < s.size() && i < byte; ++n) Next(s, i);
    return n;
}

bool IsWide(char32_t cp) { return utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp)) >= 2; }

int Columns(char32_t cp) {
    int w = utf8proc_charwidth(static_cast<utf8proc_int32_t>(cp));
    return w < 0 ? 0 : w;
}

bool IsLetter(char32_t cp) { return TextUtil::IsLetter(cp); }

bool IsDigit(char32_t cp) { return TextUtil::IsDigit(cp); }

bool IsSpace(char32_t cp) {
    // Tab and line breaks are control characters in Unicode, so the category test below would miss
    // them.
    if (cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r') return true;
    return utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_ZS;
}

bool IsControl(char32_t cp) { return utf8proc_category(static_cast<utf8proc_int32_t>(cp)) == UTF8PROC_CATEGORY_CC; }

namespace {
// A grapheme is judged by its first code point, so combining marks after a letter don't end a
// word.
bool IsWordChar(std::string_view s, size_t at) {
    size_t i = at;
    char32_t cp = Next(s, i);
    return IsLetter(cp) || IsDigit(cp) || cp == '_';
}
}  // namespace

// In "ab, cd", offset 6 goes to 4, and 4 skips the space and comma to reach 0.
size_t PrevWordStart(std::string_view s, size_t i) {
    auto bounds = GraphemeBoundaries(s);
    // Walk back over separators, then over the word.
    int k = -1;
    for (int j = static_cast<int>(bounds.size()) - 1; j >= 0; --j)
        if (bounds[j] < i) { k = j; break; }
    if (k < 0) return 0;
    while (k > 0 && !IsWordChar(s, bounds[k])) --k;
    while (k > 0 && IsWordChar(s, bounds[k - 1])) --k;
    return bounds[k];
}

// In "ab, cd", offset 0 goes to 2, and 2 goes to 6. The last boundary is the end of the text, so
// both loops stop there without reading a character from it.
size_t NextWordEnd(std::string_view s, size_t i) {
    auto bounds = GraphemeBoundaries(s);
    size_t k = 0;
    while (k < bounds.size() && bounds[k] <= i) ++k;
    if (k >= bounds.size()) return s.size();
    --k;  // grapheme starting at bounds[k] (== i when i is on a boundary)
    while (k + 1 < bounds.size() && !IsWordChar(s, bounds[k])) ++k;
    while (k + 1 < bounds.size() && IsWordChar(s, bounds[k])) ++k;
    return bounds[k];
}

}  // namespace vz::ui::utf8
