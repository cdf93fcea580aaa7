/*
 * Reads save text into a tree by recursive descent and prints such a tree back. Parse checks the
 * size, then ParseValue picks the kind from the first character of the trimmed text; ReadContainer
 * cuts a container into items and hands each value back to ParseValue one level deeper. The walk
 * works on views into the caller's text, but names and strings are copied, so the finished tree
 * does not depend on that text. One Context passes through the whole recursion so that logging
 * limits hold per parse rather than per value.
 */
#include "progress/LenientJson.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/math/Format.h"

namespace vz::game {

// Lives for one Parse call and is shared by reference at every depth; copying it on the way down
// would restart the limits.
struct LenientJson::Context {
    bool reportedDepth = false;
    int formatWarnings = 0;
};

namespace {

// A damaged or hostile save can hold megabytes of junk values: the log shows the start of a few.
constexpr int kMaxFormatWarnings = 8;
constexpr std::size_t kMaxQuotedBytes = 64;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Repeats until a pass removes nothing, because blanks and byte order marks can alternate: with a
// blank, a mark and another blank in front, the second blank only becomes reachable on the second
// pass.
std::string_view Trim(std::string_view s) {
    for (bool changed = true; changed;) {
        changed = false;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) {
            s.remove_prefix(1);
            changed = true;
        }
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
            s.remove_suffix(1);
            changed = true;
        }
        if (s.starts_with(kByteOrderMark)) {
            s.remove_prefix(kByteOrderMark.size());
            changed = true;
        }
        if (s.ends_with(kByteOrderMark)) {
            s.remove_suffix(kByteOrderMark.size());
            changed = true;
        }
    }
    return s;
}

// Only a is folded, and only for ASCII letters, so word must be given in lower case.
bool EqualsIgnoringCase(std::string_view a, std::string_view word) {
    if (a.size() != word.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits, fraction and exponent; at least one digit before the exponent.
bool LooksLikeNumber(std::string_view s, bool& whole) {
    // Accepts "5.", ".5" and "+3"; refuses ".", "1e" and "1e+". A point or an exponent clears
    // whole even when the value is integral, so "5." and "1e3" are read as floats.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    whole = true;
    if (i < s.size() && s[i] == '.') {
        whole = false;
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        whole = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    return i == s.size();
}

constexpr std::array<bool, 256> StopTable(std::string_view characters) {
    std::array<bool, 256> table{};
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    for (char c : characters) table[static_cast<unsigned char>(c)] = true;
    return table;
}
// The characters the container walk reacts to, outside and inside a quoted stretch.
constexpr std::array<bool, 256> kStructureStops = StopTable("\\\"{[}],:");
constexpr std::array<bool, 256> kQuotedStops = StopTable("\\\"");

std::string_view Unquote(std::string_view s) {
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

void LenientJson::WarnFormatting(std::string_view text, Context& context) {
    // Counts on past the limit, so the closing notice below appears once, right after the eighth
    // warning.
    if (++context.formatWarnings > kMaxFormatWarnings) return;
    if (text.size() <= kMaxQuotedBytes) {
        Log::Warning("improper JSON formatting:{}", text);
    } else {
        Log::Warning("improper JSON formatting:{}... ({} bytes)", text.substr(0, kMaxQuotedBytes), text.size());
    }
    if (context.formatWarnings == kMaxFormatWarnings)
        Log::Warning("Further formatting faults of this save are not logged");
}

LenientJson LenientJson::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        Log::Error("Save text of {} bytes is too large to read", text.size());
        return {};
    }
    Context context;
    return ParseValue(text, 0, context);
}

LenientJson LenientJson::String(std::string text) {
    LenientJson value;
    value.kind_ = Kind::String;
    value.text_ = std::move(text);
    return value;
}

void LenientJson::FormatFloat(float value, std::string& out) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    out += Format::G7(value);
}

std::string LenientJson::FormatFloat(float value) {
    std::string out;
    FormatFloat(value, out);
    return out;
}

std::string LenientJson::Print() const {
    std::string out;
    Print(out);
    return out;
}

// Names and strings go out without escaping. This matches the reader, which keeps escapes
// undecoded: encoding them here would add another layer on each load and save.
void LenientJson::Print(std::string& out) const {
    switch (kind_) {
        case Kind::Null: out += "null"; break;
        case Kind::Bool: out += boolean_ ? "true" : "false"; break;
        case Kind::Number:
            // Whole numbers print from the 64-bit integer, not the float, which could not hold
            // them all: 16777217 stays exact although number_ becomes 16777216.
            if (whole_) out += std::to_string(integer_);
            else FormatFloat(number_, out);
            break;
        case Kind::String:
            out += '"';
            out += text_;
            out += '"';
            break;
        case Kind::Object:
            out += '{';
            for (size_t i = 0; i < members_.size(); ++i) {
                if (i > 0) out += ',';
                out += '"';
                out += members_[i].first;
                out += "\":";
                members_[i].second.Print(out);
            }
            out += '}';
            break;
        case Kind::Array:
            out += '[';
            for (size_t i = 0; i < elements_.size(); ++i) {
                if (i > 0) out += ',';
                elements_[i].Print(out);
            }
            out += ']';
            break;
    }
}

int32_t LenientJson::AsInt() const {
    if (kind_ != Kind::Number) return 0;
    if (whole_) {
        // Clamped before the cast, so 3000000000 gives 2147483647 instead of wrapping.
        if (integer_ < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
        if (integer_ > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(integer_);
    }
    return Utilities::TruncateToInt(number_);
}

// The result points into members_, so adding or removing members through members() can leave it
// dangling.
const LenientJson* LenientJson::Find(std::string_view name) const {
    for (const Member& m : members_)
        if (m.first == name) return &m.second;
    return nullptr;
}

LenientJson LenientJson::ParseValue(std::string_view text, int depth, Context& context) {
    text = Trim(text);
    LenientJson value;
    // A missing value, as in {"a":}, is null without a warning.
    if (text.empty()) return value;
    char first = text.front();
    if (first == '"') {
        value.kind_ = Kind::String;
        value.text_ = text.size() >= 2 ? std::string(text.substr(1, text.size() - 2)) : std::string();
        return value;
    }
    if (first == '{' || first == '[') {
        // Bounds the recursion. The outermost container has depth 0, so 32 nested levels are read
        // and a container at the next one becomes null. Its siblings are still read, since the
        // parent's walk has already cut this text out whole.
        if (depth >= kMaxDepth) {
            if (!context.reportedDepth) Log::Error("Save text is nested too deeply; deeper levels are left out");
            context.reportedDepth = true;
            return value;
        }
        // Must be set before ReadContainer, which decides from kind_ whether to fill members_ or
        // elements_.
        value.kind_ = first == '{' ? Kind::Object : Kind::Array;
        value.ReadContainer(text, depth + 1, context);
        return value;
    }
    if (EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false")) {
        value.kind_ = Kind::Bool;
        value.boolean_ = EqualsIgnoringCase(text, "true");
        return value;
    }
    if (EqualsIgnoringCase(text, "null")) return value;
    value = ParseNumber(text);
    if (value.kind_ != Kind::Number) WarnFormatting(text, context);
    return value;
}

LenientJson LenientJson::ParseNumber(std::string_view text) {
    LenientJson value;
    bool whole = false;
    // Checked first because from_chars alone would also accept words such as "inf" and "nan" as
    // floats.
    if (!LooksLikeNumber(text, whole)) return value;
    // from_chars takes no leading plus sign, so it is removed; the shape check has already ruled
    // out a second sign behind it.
    std::string_view unsigned_ = text.front() == '+' ? text.substr(1) : text;
    const char* first = unsigned_.data();
    const char* last = first + unsigned_.size();
    if (whole) {
        // Most members are plain integers: one parse gives both forms (the conversion rounds to
        // the nearest float, as parsing the digits as a float would).
        int64_t integer = 0;
        auto [intEnd, intError] = std::from_chars(first, last, integer);
        // An integer too large for 64 bits falls through to the float parse: 99999999999999999999
        // is kept as a float near 1E+20, with whole_ left false.
        if (intError == std::errc() && intEnd == last) {
            value.kind_ = Kind::Number;
            value.whole_ = true;
            value.integer_ = integer;
            value.number_ = static_cast<float>(integer);
            return value;
        }
    }
    float number = 0.0f;
    auto [end, error] = std::from_chars(first, last, number);
    // A well-formed number outside the float range, such as 1e50, stays null, and ParseValue then
    // logs it.
    if (error != std::errc() || end != last || !std::isfinite(number)) return value;
    value.kind_ = Kind::Number;
    value.number_ = number;
    return value;
}

// Expects text to start with the opening bracket. Only this container's own commas and colons
// split items; nested text is stepped over here and walked again by the child's call, so the
// scanning grows with the nesting, which kMaxDepth limits.
void LenientJson::ReadContainer(std::string_view text, int depth, Context& context) {
    const bool isObject = kind_ == Kind::Object;
    // A bridge element has eight to twelve members: one allocation instead of five.
    if (isObject) members_.reserve(12);
    size_t itemStart = 1;
    size_t colon = std::string_view::npos;

    // Closes the item that runs from itemStart up to end. It reads colon too, so the loop must
    // reset both only after calling it.
    auto finish = [&](size_t end) {
        if (isObject) {
            if (colon == std::string_view::npos) {
                // A blank item is dropped silently, which covers {} and a trailing comma; other
                // text without a colon is logged and left out.
                std::string_view item = Trim(text.substr(itemStart, end - itemStart));
                if (!item.empty()) WarnFormatting(item, context);
                return;
            }
            std::string_view name = Unquote(Trim(text.substr(itemStart, colon - itemStart)));
            members_.emplace_back(std::string(name), ParseValue(text.substr(colon + 1, end - colon - 1), depth, context));
        } else {
            std::string_view item = text.substr(itemStart, end - itemStart);
            // Blank items add no element, so [1,,2] has two elements and later indexes move up.
            if (!Trim(item).empty()) elements_.push_back(ParseValue(item, depth, context));
        }
    };

    // Counts the brackets open inside this container; 0 means the current character belongs to the
    // container itself.
    int level = 0;
    bool quoted = false;
    const size_t size = text.size();
    for (size_t i = 1; i < size; ++i) {
        // Ordinary characters are most of a save: skip them in one go.
        const bool* stops = quoted ? kQuotedStops.data() : kStructureStops.data();
        while (i < size && !stops[static_cast<unsigned char>(text[i])]) ++i;
        if (i >= size) break;
        char c = text[i];
        if (c == '\\') {
            // Steps over the escaped character, so \" does not end a quoted stretch. This applies
            // outside quotes as well.
            ++i;
            continue;
        }
        if (c == '"') {
            // Plain toggling is what lets embedded JSON through. In "{"a":1,"b":2}" the quotes
            // pair up as "{", ":1," and ":2}", so every bracket, comma and colon falls inside a
            // quoted stretch and only a and b lie outside.
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        switch (c) {
            case '{':
            case '[': ++level; break;
            case '}':
            case ']':
                // Either closing bracket ends the container, whichever one opened it, and text
                // after it is ignored.
                if (level == 0) {
                    finish(i);
                    return;
                }
                --level;
                break;
            case ',':
                if (level == 0) {
                    finish(i);
                    itemStart = i + 1;
                    colon = std::string_view::npos;
                }
                break;
            case ':':
                // Only the first colon separates name from value; later ones stay in the value, so
                // a:b:c gives the name a and the value text b:c.
                if (level == 0 && colon == std::string_view::npos) colon = i;
                break;
            default: break;
        }
    }
    // No closing bracket: what was read so far still counts.
    finish(text.size());
}

}  // namespace vz::game
