/*
 * Splits marked-up text into runs of uniform style. Parse scans for tags, ReadTag classifies each
 * one, and open tags are kept per kind: counters for bold and italic, stacks for colours and
 * sizes. Each recognised tag closes the current run and starts another with the style worked out
 * afresh from that state. Anything that is not a valid tag stays in the text as written.
 */
#include "engine/ui/RichTextParser.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace vz::ui {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast matters, since tolower is undefined for negative char values, which bytes outside
    // ASCII can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    unsigned rgb;
};
// Names must be lower case here, because ParseColor lowers its input before comparing.
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},     {"blue", 0x0000ff},   {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},  {"green", 0x008000},  {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},   {"orange", 0xffa500},    {"purple", 0x800080}, {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},     {"yellow", 0xffff00},
};

enum class TagKind { None, Bold, BoldEnd, Italic, ItalicEnd, Color, ColorEnd, Size, SizeEnd };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    std::string sizeValue;
};

// Accepts a plain number or a percentage of base: "150%" with base 20 gives 30. The whole text
// must be a number above 0 and at most 1000, checked before the percentage is applied, so "12px"
// fails. out is untouched on failure.
bool ParseSize(std::string_view value, float base, float& out) {
    bool percent = !value.empty() && value.back() == '%';
    if (percent) value.remove_suffix(1);
    if (value.empty()) return false;
    float v = 0.0f;
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    if (ec != std::errc() || p != value.data() + value.size() || !std::isfinite(v) || v <= 0.0f || v > 1000.0f) return false;
    out = percent ? base * v / 100.0f : v;
    return true;
}

std::string_view Unquote(std::string_view v) {
    // The length test keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Matching ignores case but not spaces. A colour or size that does not parse leaves the kind at
// None, so the caller shows the tag as text.
Tag ReadTag(std::string_view body) {
    Tag t;
    std::string low = Lower(body);
    if (low == "b") t.kind = TagKind::Bold;
    else if (low == "/b") t.kind = TagKind::BoldEnd;
    else if (low == "i") t.kind = TagKind::Italic;
    else if (low == "/i") t.kind = TagKind::ItalicEnd;
    else if (low == "/color") t.kind = TagKind::ColorEnd;
    else if (low == "/size") t.kind = TagKind::SizeEnd;
    else if (!low.empty() && low[0] == '#') {
        if (RichTextParser::ParseColor(body, t.color)) t.kind = TagKind::Color;
    } else if (low.rfind("color=", 0) == 0) {
        if (RichTextParser::ParseColor(Unquote(body.substr(6)), t.color)) t.kind = TagKind::Color;
    } else if (low.rfind("size=", 0) == 0) {
        // Kept as text because a percentage can only be resolved against the sizes around it,
        // which the style step in Parse does.
        t.sizeValue = std::string(Unquote(body.substr(5)));
        float probe;
        if (ParseSize(t.sizeValue, 100.0f, probe)) t.kind = TagKind::Size;
    }
    return t;
}

}  // namespace

bool RichTextParser::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        // The last two digits start at 15, so a six-digit colour gets 15 * 16 + 15 = 255, full
        // alpha; eight digits overwrite them.
        int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};
        for (size_t i = 0; i < hex.size(); ++i)
            if ((v[i] = HexDigit(hex[i])) < 0) return false;
        out = Color((v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
                    (v[6] * 16 + v[7]) / 255.0f);
        return true;
    }
    std::string low = Lower(value);
    for (const auto& n : kNames)
        if (low == n.name) {
            // Orange, 0xffa500, splits into 255, 165 and 0.
            out = Color(((n.rgb >> 16) & 0xff) / 255.0f, ((n.rgb >> 8) & 0xff) / 255.0f, (n.rgb & 0xff) / 255.0f, 1.0f);
            return true;
        }
    return false;
}

std::vector<TextRun> RichTextParser::Parse(std::string_view markup, bool richText) {
    std::vector<TextRun> runs;
    if (!richText) {
        if (!markup.empty()) {
            TextRun r;
            r.text = std::string(markup);
            runs.push_back(std::move(r));
        }
        return runs;
    }
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<std::string> sizes;
    TextRun current;
    auto style = [&](size_t at) {
        TextRun r;
        r.bold = bold > 0;
        r.italic = italic > 0;
        r.hasColor = !colors.empty();
        if (r.hasColor) r.color = colors.back();
        // Goes from the outermost size to the innermost. A percentage multiplies the scale, while
        // a fixed size replaces what came before and resets the scale. Nesting 150%, 20 and 50%
        // ends with size 20 and scale 0.5.
        for (const auto& s : sizes) {
            float v;
            if (!ParseSize(s, 100.0f, v)) continue;
            if (s.back() == '%') {
                r.sizeScale *= v / 100.0f;
            } else {
                r.size = v;
                r.sizeScale = 1.0f;
            }
        }
        // Positions count the markup with its tags, so the run in "<b>hi" begins at 3.
        r.sourceBegin = at;
        return r;
    };
    auto flush = [&]() {
        // Runs without text are dropped, so an empty pair of tags leaves nothing behind.
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    current = style(0);
    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            size_t close = markup.find('>', i + 1);
            size_t nextOpen = markup.find('<', i + 1);
            // A tag must close before another "<" appears. In "1 < 2 <b>" the first "<" is
            // therefore plain text and the second opens a tag.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || nextOpen > close)) {
                Tag tag = ReadTag(markup.substr(i + 1, close - i - 1));
                bool consumed = true;
                switch (tag.kind) {
                case TagKind::Bold: ++bold; break;
                // An end tag with nothing open is still swallowed, but the count must not go below
                // zero or the next opening tag would have no effect. Each kind closes on its own,
                // so tags may overlap.
                case TagKind::BoldEnd: if (bold > 0) --bold; break;
                case TagKind::Italic: ++italic; break;
                case TagKind::ItalicEnd: if (italic > 0) --italic; break;
                case TagKind::Color: colors.push_back(tag.color); break;
                case TagKind::ColorEnd: if (!colors.empty()) colors.pop_back(); break;
                case TagKind::Size: sizes.push_back(tag.sizeValue); break;
                case TagKind::SizeEnd: if (!sizes.empty()) sizes.pop_back(); break;
                case TagKind::None: consumed = false; break;
                }
                if (consumed) {
                    // The finished text has to be flushed first, while current still carries the
                    // style it was read with.
                    flush();
                    i = close + 1;
                    current = style(i);
                    continue;
                }
            }
        }
        if (current.text.empty()) current.sourceBegin = i;
        current.text.push_back(markup[i]);
        ++i;
    }
    flush();
    return runs;
}

// Removes just the tags Parse recognises; unknown or malformed ones remain in the result.
std::string RichTextParser::StripTags(std::string_view markup) {
    std::string out;
    for (const auto& r : Parse(markup, true)) out += r.text;
    return out;
}

}  // namespace vz::ui
