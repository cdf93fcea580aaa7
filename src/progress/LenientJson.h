#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vz::game {

// A JSON tree read by the bridge save rules, which are looser than strict JSON: a string is the raw
// text between its quotes (escapes are kept, not decoded), so the "hc" member that embeds unescaped
// JSON text reads as one string; true, false and null are matched in any letter case; a backslash
// makes the next character ordinary while brackets and commas are counted. A value that is not a
// number becomes null with a warning.
class LenientJson {
public:
    enum class Kind { Null, Bool, Number, String, Object, Array };
    using Member = std::pair<std::string, LenientJson>;

    // Texts larger than this are refused, as are containers nested deeper than kMaxDepth.
    static constexpr std::size_t kMaxBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxDepth = 32;

    // Null (with a log line) for text that cannot be read at all.
    static LenientJson Parse(std::string_view text);
    // A string value holding this raw text.
    static LenientJson String(std::string text);

    // The tree printed compactly by the bridge save rules: strings raw between quotes, whole
    // numbers as read, other numbers as FormatFloat prints them, true/false/null in lower case.
    std::string Print() const;
    void Print(std::string& out) const;
    // A 32-bit float in at most 7 significant digits whatever the locale: "0.3333333", "-2",
    // "1E-05", "1.5E+07". Non-finite values print as "NaN", "Infinity" and "-Infinity", which a
    // reader takes as no number.
    static void FormatFloat(float value, std::string& out);
    static std::string FormatFloat(float value);

    Kind kind() const { return kind_; }
    bool isObject() const { return kind_ == Kind::Object; }
    bool isNumber() const { return kind_ == Kind::Number; }

    // The flag of a Bool; false for anything else.
    bool AsBool() const { return kind_ == Kind::Bool && boolean_; }
    // A number's value; 0 for anything else.
    float AsFloat() const { return kind_ == Kind::Number ? number_ : 0.0f; }
    // A number truncated toward zero and held to the 32-bit range (plain integers exactly); 0 for
    // anything else, NaN and infinities included.
    int32_t AsInt() const;
    // The raw text of a String; empty for anything else.
    const std::string& AsString() const { return text_; }

    // Members of an object in text order (duplicates kept); empty for anything else.
    const std::vector<Member>& members() const { return members_; }
    std::vector<Member>& members() { return members_; }
    const std::vector<LenientJson>& elements() const { return elements_; }
    // The first member of that exact name, or null.
    const LenientJson* Find(std::string_view name) const;

private:
    struct Context;
    static LenientJson ParseValue(std::string_view text, int depth, Context& context);
    static LenientJson ParseNumber(std::string_view text);
    static void WarnFormatting(std::string_view text, Context& context);
    void ReadContainer(std::string_view text, int depth, Context& context);

    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    float number_ = 0.0f;
    bool whole_ = false;
    int64_t integer_ = 0;
    std::string text_;
    std::vector<Member> members_;
    std::vector<LenientJson> elements_;
};

}  // namespace vz::game
