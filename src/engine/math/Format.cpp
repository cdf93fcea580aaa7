/*
 * Builds and reads number texts without consulting the locale, by resting on std::to_chars and
 * std::from_chars. Output goes through ToChars, either as fixed decimals, which GroupDigits can
 * then split with commas, or as general notation through General. LevelFloat checks its own output
 * with ParseFloat, so a change to the parser can change what is written.
 */
#include "engine/math/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace vz {

namespace {

// Gives an empty string if the text does not fit. Fixed cannot reach that: a sign, 309 integer
// digits, a point and 40 decimals make 351 characters.
std::string ToChars(double value, std::chars_format format, int precision) {
    std::array<char, 400> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    if (result.ec != std::errc()) return {};
    return std::string(buffer.data(), result.ptr);
}

// "%.*G": general notation with an upper-case exponent marker.
std::string General(double value, int precision) {
    // Upper-casing also turns "inf" and "nan" into "INF" and "NAN", which is what G7 returns for
    // them.
    std::string text = ToChars(value, std::chars_format::general, precision);
    for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return text;
}

// Inserts ',' every three digits before the decimal point of an already formatted number.
std::string GroupDigits(std::string text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    for (size_t i = start; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return text;  // inf / nan stay as they are
    }
    // Works from right to left so that an insertion never moves the positions still to come:
    // "-1234567" becomes "-1234,567" and then "-1,234,567". Counting from start keeps a comma from
    // landing right after the sign.
    for (size_t pos = end; pos > start + 3; pos -= 3) text.insert(pos - 3, 1, ',');
    return text;
}

std::string_view Trim(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string Format::Fixed(double value, int digits) {
    return ToChars(value, std::chars_format::fixed, std::clamp(digits, 0, 40));
}

std::string Format::Grouped(int64_t value) { return GroupDigits(std::to_string(value)); }

// Rounds before grouping, so a carry is grouped as well: 999.96 with one digit gives "1,000.0".
std::string Format::Grouped(double value, int digits) { return GroupDigits(Fixed(value, digits)); }

std::string Format::Money(int64_t value) {
    std::string grouped = Grouped(value);
    // Moves the sign in front of the dollar by cutting it from the text; negating the number
    // instead would overflow for the lowest int64_t.
    if (value < 0) return "-$" + grouped.substr(1);
    return "$" + grouped;
}

std::string Format::Percent(double fraction, int digits) { return Fixed(fraction * 100.0, digits) + "%"; }

std::string Format::G7(float value) { return General(value, 7); }

std::string Format::ClockTime12(int hours, int minutes, int seconds) {
    // The second modulo handles negative hours: -1 becomes 23, shown as 11 PM.
    const int hour24 = (hours % 24 + 24) % 24;
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char text[32];
    // Minutes and seconds are clamped and do not carry over; 60 seconds is let through because
    // tm_sec may hold a leap second.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d %s", hour12, std::clamp(minutes, 0, 59), std::clamp(seconds, 0, 60),
                  hour24 < 12 ? "AM" : "PM");
    return text;
}

std::string Format::LocalClockTime12(int64_t unixSeconds) {
    const std::time_t moment = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A moment that cannot be converted shows as "12:00:00 AM".
    if (!localtime_r(&moment, &local)) return ClockTime12(0, 0, 0);
    return ClockTime12(local.tm_hour, local.tm_min, local.tm_sec);
}

std::string Format::Rgba(Color c) {
    return "RGBA(" + Fixed(c.r, 3) + ", " + Fixed(c.g, 3) + ", " + Fixed(c.b, 3) + ", " + Fixed(c.a, 3) + ")";
}

std::string Format::LevelFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0f) return "0.0";  // negative zero too: the files never carry a sign on zero

    std::string text = General(value, 7);
    float back = 0.0f;
    // Nine significant digits are enough to restore any float. 0.1f survives with seven as "0.1",
    // while a third reads back differently from "0.3333333" and becomes "0.333333343".
    if (!ParseFloat(text, back) || back != value) text = General(value, 9);
    if (text.find_first_of(".E") == std::string::npos) text += ".0";
    return text;
}

bool Format::ParseFloat(std::string_view text, float& out) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would also take "inf" and "nan"; only plain decimal numbers are numbers here.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) return false;

    const char* first = text.data();
    const char* last = text.data() + text.size();
    float value = 0.0f;
    auto result = std::from_chars(first, last, value, std::chars_format::general);
    // Checked before the error code because from_chars moves past the whole number even when it is
    // out of range; text left over, as in "1.5x", is refused either way.
    if (result.ptr != last) return false;
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a float reads as zero, too large is refused.
        double wide = 0.0;
        // The float parse does not tell too small from too large, so a double decides: "1e-50"
        // becomes zero and "1e50" is refused. If the double is out of range too, the exponent's
        // sign decides, as with "1e-400".
        auto wideResult = std::from_chars(first, last, wide, std::chars_format::general);
        bool tiny;
        if (wideResult.ec == std::errc()) {
            tiny = std::fabs(wide) < 1.0;
        } else {
            size_t e = text.find_first_of("eE");
            tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        }
        if (!tiny) return false;
        value = 0.0f;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

bool Format::ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus but no plus, so without this test "+-5" would read as -5.
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace vz
