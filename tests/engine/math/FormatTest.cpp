/*
 * Checks the text that Format makes from numbers and clock times, and the numbers its parsers read
 * back from text. Tables of inputs and expected results carry the tests; fixed-digit and
 * seven-digit output is also held against the C library's printf, and random bit patterns spread
 * the float tests over the whole range. The parser tests preset their output argument to -99,
 * which tells a written value from an untouched one. The clock test changes the process-wide TZ
 * variable and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <random>

#include "engine/math/Format.h"

namespace vz {

// 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit, 0.12 and
// 0.38. 2.675 is stored slightly below its decimal form and gives 2.67.
TEST(Format, FixedRoundsLikePrintfOnTheExactBinaryValue) {
    struct Case { double value; int digits; const char* text; };
    const Case cases[] = {
        {0.125, 2, "0.12"},     {0.375, 2, "0.38"},   {2.675, 2, "2.67"},  {1.005, 2, "1.00"},
        {2.5, 0, "2"},          {3.5, 0, "4"},        {-1.25, 1, "-1.2"},  {1234.5678, 2, "1234.57"},
        {0.0, 0, "0"},          {0.0, 2, "0.00"},     {7.0, 1, "7.0"},     {-0.04, 1, "-0.0"},
        {0.05f, 1, "0.1"},      // the float 0.05 is a hair above 0.05
        {0.15f, 1, "0.2"},      {1e21, 1, "1000000000000000000000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format::Fixed(c.value, c.digits), c.text) << c.value << " @" << c.digits;
        // The longest text here is 1e21 with one decimal, 24 characters, so 64 bytes leave room.
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.*f", c.digits, c.value);
        EXPECT_EQ(Format::Fixed(c.value, c.digits), reference);
    }
}

TEST(Format, GroupingMoneyAndPercent) {
    struct IntCase { int64_t value; const char* grouped; const char* money; };
    // The last row has no positive counterpart in int64_t, so negating the value before taking its
    // digits would overflow.
    const IntCase ints[] = {
        {0, "0", "$0"},
        {999, "999", "$999"},
        {1000, "1,000", "$1,000"},
        {1250, "1,250", "$1,250"},
        {-1250, "-1,250", "-$1,250"},
        {12345, "12,345", "$12,345"},
        {-100, "-100", "-$100"},
        {1234567, "1,234,567", "$1,234,567"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", "-$9,223,372,036,854,775,808"},
    };
    for (const IntCase& c : ints) {
        EXPECT_EQ(Format::Grouped(c.value), c.grouped);
        EXPECT_EQ(Format::Money(c.value), c.money);
    }
    EXPECT_EQ(Format::Grouped(1234.5, 1), "1,234.5");
    // Rounding comes before grouping: the tie goes to the even 1000000, which needs one more digit
    // and a second comma.
    EXPECT_EQ(Format::Grouped(-999999.5, 0), "-1,000,000");
    EXPECT_EQ(Format::Grouped(999.5, 0), "1,000");
    EXPECT_EQ(Format::Grouped(0.25, 2), "0.25");

    EXPECT_EQ(Format::Percent(0.25), "25%");
    EXPECT_EQ(Format::Percent(1.0), "100%");
    EXPECT_EQ(Format::Percent(0.0), "0%");
    EXPECT_EQ(Format::Percent(0.125, 1), "12.5%");
}

TEST(Format, G7MatchesC) {
    struct Case { float value; const char* text; };
    // The exponent form starts below 1E-04 and at 1E+07: 0.0001 and 1234567 stay plain, while 1e-5
    // becomes 1E-05.
    const Case cases[] = {
        {1.0f / 3.0f, "0.3333333"}, {1e-5f, "1E-05"},  {100.0f, "100"},       {1.5f, "1.5"},
        {0.0f, "0"},                {-0.25f, "-0.25"}, {1e7f, "1E+07"},       {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},        {123.456f, "123.456"}, {-2.5e-10f, "-2.5E-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::G7(c.value), c.text) << c.value;

    // The standard fixes the output of mt19937, so seed 5 gives the same 2000 patterns on each run
    // and a failure can be repeated.
    std::mt19937 rng(5);
    for (int i = 0; i < 2000; ++i) {
        uint32_t bits = rng();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        char reference[64];
        std::snprintf(reference, sizeof reference, "%.7G", v);
        ASSERT_EQ(Format::G7(v), reference) << bits;
    }
}

TEST(Format, LevelFloatIsTheShortestRoundTrip) {
    struct Case { float value; const char* text; };
    // Seven digits are tried for a round trip first: 1e7 survives them and stays 1E+07, but
    // 12345678 would become 1.234568E+07, so it is written out in full. Plain whole numbers gain
    // ".0", and negative zero loses its sign.
    const Case cases[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {-3.0f, "-3.0"},
        {100.0f, "100.0"},
        {0.1f, "0.1"},
        {1.1f, "1.1"},
        {-7.25f, "-7.25"},
        {1e-5f, "1E-05"},
        {1e15f, "1E+15"},
        {1e7f, "1E+07"},
        {0.0001f, "0.0001"},
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567.0"},
        {1.0f / 3.0f, "0.333333343"},  // seven digits read back as a different float
        {16777216.0f, "16777216.0"},
        {12345678.0f, "12345678.0"},
        {std::numeric_limits<float>::max(), "3.40282347E+38"},
        {2.5e-10f, "2.5E-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::LevelFloat(c.value), c.text) << c.value;
    EXPECT_EQ(Format::LevelFloat(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(Format::LevelFloat(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(Format::LevelFloat(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(Format, LevelFloatReadsBackExactlyForAnyFloat) {
    std::mt19937 rng(11);
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = rng();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        std::string text = Format::LevelFloat(v);
        float back = 0;
        ASSERT_TRUE(Format::ParseFloat(text, back)) << text;
        // Float equality takes -0 and 0 as the same, so the sign dropped from negative zero does
        // not fail here.
        ASSERT_EQ(back, v) << text;
        // Seven digits whenever they are enough.
        char seven[64];
        std::snprintf(seven, sizeof seven, "%.7G", v);
        // Zero is left out because printf writes "0" or "-0", while LevelFloat gives "0.0" for
        // both.
        if (std::strtof(seven, nullptr) == v && v != 0.0f) {
            std::string expected = seven;
            if (expected.find_first_of(".E") == std::string::npos) expected += ".0";
            ASSERT_EQ(text, expected);
        }
    }
}

TEST(Format, ParseFloatIsCultureFreeAndStrict) {
    struct Good { const char* text; float value; };
    const Good good[] = {
        {"1.5", 1.5f},       {" -2.25 ", -2.25f}, {"+3", 3.0f},      {".5", 0.5f},
        {"5.", 5.0f},        {"1e3", 1000.0f},    {"1E-05", 1e-5f},  {"0", 0.0f},
        {"-0", -0.0f},       {"1e-50", 0.0f},     {"3.40282347E+38", std::numeric_limits<float>::max()},
        {"0.333333343", 1.0f / 3.0f}, {"\t42\n", 42.0f},
    };
    for (const Good& g : good) {
        float v = -99.0f;
        EXPECT_TRUE(Format::ParseFloat(g.text, v)) << g.text;
        EXPECT_EQ(v, g.value) << g.text;
    }
    // Overflow is refused (1e39) although underflow is accepted as zero (1e-50 above). strtof on
    // its own would take "inf", "nan" and "0x10".
    const char* bad[] = {"", " ", "1,5", "abc", "1.5x", "inf", "-inf", "nan", "Infinity", "-", "+-1",
                         "--1", "1e39", "-1e39", "0x10", "1 2", "1e", "."};
    for (const char* text : bad) {
        float v = -99.0f;
        EXPECT_FALSE(Format::ParseFloat(text, v)) << text;
        EXPECT_EQ(v, -99.0f) << text;
    }
}

TEST(Format, ParseInt) {
    struct Good { const char* text; int value; };
    // The minimum is written as a subtraction because 2147483648 does not fit in an int literal.
    const Good good[] = {{"42", 42}, {" -7 ", -7}, {"+8", 8}, {"2147483647", 2147483647},
                         {"-2147483648", -2147483647 - 1}, {"007", 7}};
    for (const Good& g : good) {
        int v = -99;
        EXPECT_TRUE(Format::ParseInt(g.text, v)) << g.text;
        EXPECT_EQ(v, g.value) << g.text;
    }
    const char* bad[] = {"", "2147483648", "-2147483649", "1.0", "12a", "+-3", "- 3", "0x1", "1,000", "+"};
    for (const char* text : bad) {
        int v = -99;
        EXPECT_FALSE(Format::ParseInt(text, v)) << text;
        EXPECT_EQ(v, -99) << text;
    }
}

TEST(Format, ClockTimeUsesTwelveHoursAndInvariantMarkers) {
    struct Case { int h, m, s; const char* text; };
    // Hours wrap around the day: 24 reads as 0 and -1 as 23. Hours 0 and 12 both show as 12.
    const Case cases[] = {
        {0, 5, 9, "12:05:09 AM"},  {1, 0, 0, "01:00:00 AM"},   {11, 59, 59, "11:59:59 AM"},
        {12, 0, 0, "12:00:00 PM"}, {13, 7, 30, "01:07:30 PM"}, {23, 59, 59, "11:59:59 PM"},
        {24, 0, 0, "12:00:00 AM"}, {-1, 0, 0, "11:00:00 PM"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format::ClockTime12(c.h, c.m, c.s), c.text) << c.h << ":" << c.m;

    // 1700000000 is 22:13:20 UTC; POSIX zone strings need no zone database.
    const char* saved = std::getenv("TZ");
    // Copied because a later setenv may invalidate the pointer from getenv; after this, saved
    // serves just as a null test.
    const std::string savedZone = saved ? saved : "";
    struct Zone { const char* tz; const char* text; };
    // POSIX offsets count hours west of UTC: EST5 gives 22 - 5 = 17, and JST-9 gives 22 + 9 = 31,
    // which is 7 the next morning.
    for (const Zone& z : {Zone{"UTC0", "10:13:20 PM"}, Zone{"EST5", "05:13:20 PM"}, Zone{"JST-9", "07:13:20 AM"}}) {
        ::setenv("TZ", z.tz, 1);
        ::tzset();
        EXPECT_EQ(Format::LocalClockTime12(1700000000), z.text) << z.tz;
    }
    // An unset TZ differs from an empty one, so it is removed again rather than set to "".
    if (saved) ::setenv("TZ", savedZone.c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
}

}  // namespace vz
