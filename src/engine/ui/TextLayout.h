#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/UiFontStyle.h"

namespace vz::ui {

class UiFontMetrics;

struct TextLayoutSettings {
    float fontSize = 14.0f;
    UiFontStyle style = UiFontStyle::Normal;
    float wrapWidth = 0.0f;  // 0 or less: lines break only at newlines
    float lineSpacing = 1.0f;
    const UiFontMetrics* metrics = nullptr;  // none: the current metrics
};

// A placed run on one line; x from the line's left end.
struct LaidOutRun {
    std::string text;
    float x = 0.0f;
    float width = 0.0f;
    float size = 0.0f;
    UiFontStyle style = UiFontStyle::Normal;
    bool hasColor = false;
    Color color;
    size_t sourceBegin = 0;
};

// Where a caret can stand on a line: before the grapheme starting at byte `source` of the markup.
struct CaretStop {
    size_t source = 0;
    float x = 0.0f;
};

struct LaidOutLine {
    std::vector<LaidOutRun> runs;
    std::vector<CaretStop> carets;  // in order, the last one after the line's final grapheme
    float width = 0.0f;   // for alignment (trailing blanks of a wrapped line left out)
    float top = 0.0f;     // distance from the top of the text block down to the line
    float height = 0.0f;
    float ascent = 0.0f;
};

struct TextLayoutResult {
    std::vector<LaidOutLine> lines;
    float width = 0.0f;   // widest line
    float height = 0.0f;  // all lines
};

// Breaks styled runs into lines: at newlines, and when wrapping after blanks and around wide (CJK)
// characters; a word longer than the line is split between graphemes.
class TextLayout {
public:
    static TextLayoutResult Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings);
};

}  // namespace vz::ui
