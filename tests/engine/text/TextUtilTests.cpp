/*
 * Runs the UTF-8 helpers of TextUtil over tables of inputs with known results. The first table
 * sends the same bytes through decoding, cleaning, UTF-16 counting and validation, so the four
 * must agree on where a malformed piece begins and ends. The later tests cover encoding back to
 * bytes, the letter and digit classes, and cutting a text to a length given in UTF-16 units.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/TextUtil.h"

namespace vz {
namespace {

constexpr char32_t R = TextUtil::kReplacement;

// One replacement stands for the longest start of a sequence that could still have become valid.
// E2 82 before 'A' is such a start and gives one, while in E0 80 AF the 80 cannot follow E0, so
// each of the three bytes fails by itself.
TEST(TextUtilTest, DecodingCleaningAndUtf16LengthAgreeOnEveryInput) {
    struct Case {
        std::string name;
        std::string input;
        std::vector<char32_t> codePoints;
        std::string cleaned;
        // A replacement counts as one unit and a code point above U+FFFF as two: "mixed" has six
        // single units plus two for U+1F309, which makes 8.
        std::size_t utf16;
    };
    // Text with a NUL needs an explicit length, or the string would end there. "\xE2\x82" "A" is
    // split because A is a hex digit and would be read as part of the escape.
    const std::vector<Case> cases = {
        {"empty", "", {}, "", 0},
        {"ascii with NUL", std::string("a\0b", 3), {'a', 0, 'b'}, std::string("a\0b", 3), 3},
        {"two bytes", "\xC3\xA9", {0xE9}, "\xC3\xA9", 1},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}, "\xE2\x82\xAC", 1},
        {"four bytes counts twice", "\xF0\x9F\x98\x80", {0x1F600}, "\xF0\x9F\x98\x80", 2},
        {"highest code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}, "\xF4\x8F\xBF\xBF", 2},
        {"lone continuation", "a\x80z", {'a', R, 'z'}, "az", 3},
        {"overlong two bytes", "\xC0\xAF", {R, R}, "", 2},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}, "", 3},
        {"surrogate", "\xED\xA0\x80", {R, R, R}, "", 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}, "", 4},
        {"bytes never used", "\xF5\xFE\xFF", {R, R, R}, "", 3},
        {"cut short mid-text", "\xE2\x82" "A", {R, 'A'}, "A", 2},
        {"cut short at the end", "ok\xF0\x9F\x98", {'o', 'k', R}, "ok", 3},
        {"mixed", "N\xC3\xA4me\xFF\xF0\x9F\x8C\x89!", {'N', 0xE4, 'm', 'e', R, 0x1F309, '!'}, "N\xC3\xA4me\xF0\x9F\x8C\x89!", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextUtil::CodePoints(c.input), c.codePoints);
        EXPECT_EQ(TextUtil::RemoveInvalidUtf8(c.input), c.cleaned);
        EXPECT_EQ(TextUtil::Utf16Length(c.input), c.utf16);
        // Cleaning drops malformed bytes and puts nothing in their place, so a text is valid
        // exactly when cleaning leaves it unchanged.
        EXPECT_EQ(TextUtil::IsValidUtf8(c.input), c.cleaned == c.input);
        EXPECT_TRUE(TextUtil::IsValidUtf8(c.cleaned));
    }
}

TEST(TextUtilTest, EncodingRoundTripsAndReplacesNonScalarValues) {
    // The values sit on both sides of each change in encoded length: 0x7F takes one byte and 0x80
    // two, 0x7FF two and 0x800 three, 0xFFFF three and 0x10000 four.
    for (char32_t c : {char32_t{0}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFF},
                       char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string text;
        TextUtil::AppendUtf8(text, c);
        EXPECT_EQ(TextUtil::CodePoints(text), std::vector<char32_t>{c}) << std::hex << static_cast<unsigned>(c);
    }
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string text;
        TextUtil::AppendUtf8(text, bad);
        EXPECT_EQ(text, "\xEF\xBF\xBD");
    }
}

TEST(TextUtilTest, LettersAndDigitsFollowUnicodeCategories) {
    struct Case {
        char32_t codePoint;
        bool letterOrDigit;
    };
    // The accepted rows span the letter categories Lu, Ll, Lt, Lm and Lo and the decimal digits
    // Nd.
    const std::vector<Case> cases = {
        {'a', true},     {'Z', true},     {'0', true},     {'9', true},
        {0xE9, true},    // é
        {0xDF, true},    // ß
        {0x01C5, true},  // titlecase Dž
        {0x02B0, true},  // modifier letter small h
        {0x4E2D, true},  // CJK ideograph
        {0x0663, true},  // Arabic-Indic digit three
        {0x0416, true},  // Cyrillic Zhe
        {' ', false},    {'_', false},    {'-', false},    {'.', false},    {0, false},
        {0xB2, false},    // superscript two: No, not Nd
        {0xBD, false},    // one half
        {0x216B, false},  // Roman numeral twelve: Nl
        {0x0301, false},  // combining acute
        {0x00A0, false},  // no-break space
        {0x1F600, false}, // emoji
        {0xD800, false},  {0x110000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextUtil::IsLetterOrDigit(c.codePoint), c.letterOrDigit) << std::hex << static_cast<unsigned>(c.codePoint);
    EXPECT_TRUE(TextUtil::IsDigit(0x0663));
    EXPECT_FALSE(TextUtil::IsLetter('7'));
}

TEST(TextUtilTest, TruncationCountsUtf16UnitsAndNeverSplitsACodePoint) {
    const std::string text = "ab\xF0\x9F\x98\x80" "c\xC3\xA9";  // a b 😀 c é = 6 units
    struct Case {
        std::size_t maxUnits;
        std::string expected;
    };
    // The emoji takes units 3 and 4, so a limit of 3 yields "ab", one unit less than allowed.
    const std::vector<Case> cases = {
        {0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab\xF0\x9F\x98\x80"}, {5, "ab\xF0\x9F\x98\x80" "c"}, {6, text}, {100, text},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtil::TruncateToUtf16Length(text, c.maxUnits), c.expected) << c.maxUnits;
        EXPECT_LE(TextUtil::Utf16Length(c.expected), c.maxUnits);
    }
}

}  // namespace
}  // namespace vz
