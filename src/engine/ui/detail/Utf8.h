#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers for text editing and layout. Positions are byte offsets into the string; the editing
// helpers only ever return offsets on grapheme boundaries, so a caret never splits an accented
// letter or a CJK character.
namespace vz::ui::utf8 {

// Decodes the code point at byte i and advances i; malformed bytes give U+FFFD and advance by one.
char32_t Next(std::string_view s, size_t& i);
void Append(std::string& out, char32_t cp);
std::string Encode(char32_t cp);
// Replaces malformed sequences with U+FFFD.
std::string Sanitize(std::string_view s);
size_t CountCodepoints(std::string_view s);
// Byte offsets of every grapheme boundary, from 0 to s.size() inclusive.
std::vector<size_t> GraphemeBoundaries(std::string_view s);
size_t NextGrapheme(std::string_view s, size_t i);
size_t PrevGrapheme(std::string_view s, size_t i);
// The closest boundary at or before i.
size_t SnapToGrapheme(std::string_view s, size_t i);
// The first boundary at or after i, read from `from`, a boundary at or before i; also the last
// boundary before it. Costs only the text from `from` to the end of the grapheme at i.
struct BoundaryNear {
    size_t atOrAfter;
    size_t before;
};
BoundaryNear GraphemeBoundaryFrom(std::string_view s, size_t from, size_t i);
size_t CountGraphemes(std::string_view s);
// Byte offset of the n-th code point (clamped to the end).
size_t ByteOfCodepoint(std::string_view s, size_t n);
size_t CodepointOfByte(std::string_view s, size_t byte);

// Two columns wide in a terminal sense: CJK ideographs, kana, hangul, full-width forms.
bool IsWide(char32_t cp);
// Display columns: 0 for combining marks and controls, 2 for wide characters, else 1.
int Columns(char32_t cp);
bool IsLetter(char32_t cp);
bool IsDigit(char32_t cp);
bool IsSpace(char32_t cp);
bool IsControl(char32_t cp);
// Word jumps of Ctrl+Left / Ctrl+Right.
size_t PrevWordStart(std::string_view s, size_t i);
size_t NextWordEnd(std::string_view s, size_t i);

}  // namespace vz::ui::utf8
