#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace vz {

// Number texts the game shows and saves. Every function here ignores the process locale:
// the decimal point is always '.', the group separator always ','.
class Format {
public:
    // `digits` decimals, rounded like printf("%.*f"): to nearest on the exact binary value,
    // so 0.125 gives "0.12" and 2.675 (stored as 2.67499...) gives "2.67".
    static std::string Fixed(double value, int digits);
    // Thousands grouped: 1250 -> "1,250", -1250 -> "-1,250".
    static std::string Grouped(int64_t value);
    static std::string Grouped(double value, int digits);
    // Whole dollars with grouping: 12345 -> "$12,345", -5 -> "-$5".
    static std::string Money(int64_t value);
    // A fraction as a percentage: 0.25 -> "25%".
    static std::string Percent(double fraction, int digits = 0);
    // C's "%.7G": "0.3333333", "1E-05", "100", "1.5".
    static std::string G7(float value);
    // The level file's float text: the shorter of 7 or 9 significant digits that reads back as
    // the same float, ".0" after whole numbers ("1.0", "-3.0"), exponents like "1E-05" / "1E+15".
    static std::string LevelFloat(float value);
    // A colour as the log shows it: "RGBA(1.000, 0.500, 0.000, 1.000)".
    static std::string Rgba(Color c);
    // A time of day as "hh:mm:ss tt": twelve-hour clock with a leading zero, midnight and noon as
    // 12, and the invariant "AM" / "PM". Hours outside 0-23 wrap around the day.
    static std::string ClockTime12(int hours, int minutes, int seconds);
    // The same for a moment in seconds since 1970-01-01 UTC, on the player's local clock.
    static std::string LocalClockTime12(int64_t unixSeconds);

    // Culture-free parsing of typed or stored numbers. Surrounding whitespace and a leading
    // sign are allowed; anything else, and values that do not fit, make them return false
    // and leave `out` untouched. Infinity and NaN texts are refused.
    static bool ParseFloat(std::string_view text, float& out);
    static bool ParseInt(std::string_view text, int& out);
};

}  // namespace vz
