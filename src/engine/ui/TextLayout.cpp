/*
 * Breaks styled runs into lines and measures them. Every run is first cut into graphemes with an
 * advance and a class; a greedy pass over that flat list then picks the break points, and emit
 * turns each glyph range into a line with its runs and caret stops. Line positions build up in
 * result.height, so lines must be emitted from top to bottom. Caret offsets refer to the source
 * markup, not to the run text.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/detail/Utf8.h"

namespace vz::ui {
namespace {

// One grapheme, the smallest unit a line break or a caret can separate.
struct Glyph {
    size_t run = 0;
    size_t begin = 0, end = 0;  // bytes in the run's text
    float advance = 0.0f;
    float size = 0.0f;
    bool space = false, wide = false, newline = false;
};

}  // namespace

TextLayoutResult TextLayout::Build(const std::vector<TextRun>& runs, const TextLayoutSettings& settings) {
    const UiFontMetrics& m = settings.metrics ? *settings.metrics : UiFontMetrics::Current();
    std::vector<Glyph> glyphs;
    std::vector<UiFontStyle> runStyles;
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        UiFontStyle st = CombineFontStyle(run.bold || IsBold(settings.style), run.italic || IsItalic(settings.style));
        runStyles.push_back(st);
        float size = run.EffectiveSize(settings.fontSize);
        auto bounds = utf8::GraphemeBoundaries(run.text);
        for (size_t k = 0; k + 1 < bounds.size(); ++k) {
            Glyph g;
            g.run = r;
            g.begin = bounds[k];
            g.end = bounds[k + 1];
            g.size = size;
            // The first code point alone classifies the grapheme; the advance is measured over all
            // of its bytes.
            size_t i = g.begin;
            char32_t cp = utf8::Next(run.text, i);
            g.newline = cp == '\n' || cp == '\r';
            g.space = !g.newline && utf8::IsSpace(cp);
            g.wide = utf8::IsWide(cp);
            std::string_view piece(run.text.data() + g.begin, g.end - g.begin);
            g.advance = g.newline ? 0.0f : m.Advance(piece, size, st);
            glyphs.push_back(g);
        }
    }

    TextLayoutResult result;
    float lineSpacing = settings.lineSpacing > 0.0f ? settings.lineSpacing : 1.0f;
    // Emits glyphs [from, to). endSource is the offset of the caret stop after the last glyph, and
    // wrapped tells whether trailing blanks are left out of the width.
    auto emit = [&](size_t from, size_t to, bool wrapped, size_t endSource) {
        LaidOutLine line;
        float x = 0.0f;
        float maxSize = 0.0f;
        for (size_t k = from; k < to; ++k) {
            const Glyph& g = glyphs[k];
            const TextRun& run = runs[g.run];
            line.carets.push_back({run.sourceBegin + g.begin, x});
            // The first glyph of a line opens a run even in mid-run, so a run that wraps gets one
            // piece per line and runs.back() below exists.
            if (k == from || glyphs[k - 1].run != g.run) {
                LaidOutRun lr;
                lr.x = x;
                lr.size = g.size;
                lr.style = runStyles[g.run];
                lr.hasColor = run.hasColor;
                lr.color = run.color;
                lr.sourceBegin = run.sourceBegin + g.begin;
                line.runs.push_back(lr);
            }
            line.runs.back().text.append(run.text, g.begin, g.end - g.begin);
            line.runs.back().width += g.advance;
            x += g.advance;
            maxSize = std::max(maxSize, g.size);
        }
        // Uses the full x, so a caret after hanging blanks can stand beyond the line's aligned
        // width.
        line.carets.push_back({endSource, x});
        float width = x;
        if (wrapped)
            for (size_t k = to; k > from && glyphs[k - 1].space; --k) width -= glyphs[k - 1].advance;
        line.width = width;
        // A line without glyphs, such as one between two newlines, takes its height from the base
        // size.
        if (maxSize <= 0.0f) maxSize = settings.fontSize;
        // Spacing scales the height but not the ascent, so extra space falls below the baseline.
        line.height = m.LineHeight(maxSize) * lineSpacing;
        line.ascent = m.Ascent(maxSize);
        line.top = result.height;
        result.height += line.height;
        result.width = std::max(result.width, line.width);
        result.lines.push_back(std::move(line));
    };
    // Source offset where glyph k starts; past the last glyph, where the text ends.
    auto sourceOf = [&](size_t k) {
        if (k < glyphs.size()) return runs[glyphs[k].run].sourceBegin + glyphs[k].begin;
        if (glyphs.empty()) return runs.empty() ? size_t{0} : runs.back().sourceBegin + runs.back().text.size();
        const Glyph& g = glyphs.back();
        return runs[g.run].sourceBegin + g.end;
    };

    bool wrap = settings.wrapWidth > 0.0f;
    size_t lineStart = 0;
    float lineWidth = 0.0f;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const Glyph& g = glyphs[k];
        if (g.newline) {
            // The newline belongs to no line, but its offset ends this one: "a\nb" gives stops 0,
            // 1 and then 2, 3.
            emit(lineStart, k, false, sourceOf(k));
            lineStart = k + 1;
            lineWidth = 0.0f;
            continue;
        }
        lineWidth += g.advance;
        // Blanks may hang past the right edge; anything else that does not fit starts a new line.
        if (!wrap || g.space || lineWidth <= settings.wrapWidth + 0.001f || k == lineStart) continue;
        // Stays at k when no break point is found, which splits the word just before the glyph
        // that overflowed. With advances of 10 and a width of 50, "ab cdef" overflows at "e"; the
        // search goes back to the blank, giving "ab " with width 20, and "cde" moves down.
        size_t breakAt = k;
        for (size_t j = k; j > lineStart; --j) {
            const Glyph& before = glyphs[j - 1];
            const Glyph& after = glyphs[j];
            if (before.space || before.wide || after.wide) {
                breakAt = j;
                break;
            }
        }
        emit(lineStart, breakAt, true, sourceOf(breakAt));
        lineStart = breakAt;
        lineWidth = 0.0f;
        // Glyph k is not visited again, so the carried glyphs are summed here, k included.
        for (size_t j = lineStart; j <= k; ++j) lineWidth += glyphs[j].advance;
    }
    // Runs even without glyphs, so empty text still yields one line with one caret stop, and a
    // final newline yields an empty last line.
    emit(lineStart, glyphs.size(), false, sourceOf(glyphs.size()));
    return result;
}

}  // namespace vz::ui
