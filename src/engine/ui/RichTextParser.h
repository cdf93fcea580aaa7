#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace vz::ui {

// A stretch of text in one style.
struct TextRun {
    float EffectiveSize(float labelSize) const { return (size > 0.0f ? size : labelSize) * sizeScale; }

    std::string text;
    bool hasColor = false;  // false: the label's own colour
    Color color;
    float size = 0.0f;       // 0: the label's own size
    float sizeScale = 1.0f;  // from percentage sizes
    bool bold = false;
    bool italic = false;
    size_t sourceBegin = 0;  // byte offset of text's first byte in the markup
};

// Splits markup into styled runs. Tags: <b> </b> <i> </i> <color=#rrggbb> <color=#rrggbbaa>
// <color=name> <#rrggbb> </color> <size=N> <size=N%> </size>. A closing tag with nothing open is
// dropped; anything else that is not a well-formed tag is shown as written. In plain mode all of the
// text is shown as written (names typed by other players).
class RichTextParser {
public:
    static std::vector<TextRun> Parse(std::string_view markup, bool richText);
    // The text without its tags.
    static std::string StripTags(std::string_view markup);
    // "#rrggbb", "#rrggbbaa" or a colour name; false when it is neither.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace vz::ui
