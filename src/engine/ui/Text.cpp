/*
 * Turns a string into laid-out lines, places them in the rectangle by alignment, and draws them or
 * maps between points and byte offsets. Setters only store fields; the getters compare those with
 * the keys of cached runs and layouts and rebuild what differs. Drawing and caret queries share
 * layout() and BlockTop(), so carets line up with the drawn glyphs. The caches are mutable and
 * filled from const methods, and returned references point into them.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFontMetrics.h"
#include "engine/ui/detail/Utf8.h"

namespace vz::ui {

// Byte offsets used by the caret methods count in this cleaned string, not in the argument.
void Text::SetText(std::string_view text) { text_ = utf8::Sanitize(text); }

void Text::SetResizeTextForBestFit(bool v, int minSize, int maxSize) {
    bestFit_ = v;
    // Keeps 1 <= bestMin_ <= bestMax_, which the size search relies on: (0, -5) becomes 1 and 1.
    bestMin_ = minSize < 1 ? 1 : minSize;
    bestMax_ = maxSize < bestMin_ ? bestMin_ : maxSize;
}

const std::vector<TextRun>& Text::runs() const {
    if (!runsValid_ || runsText_ != text_ || runsRich_ != richText_) {
        runs_ = RichTextParser::Parse(text_, richText_);
        runsText_ = text_;
        runsRich_ = richText_;
        runsValid_ = true;
    }
    return runs_;
}

// Leaves the metrics unset, so the current ones apply; that is why the cache key holds their
// generation.
TextLayoutResult Text::BuildLayout(float size, float wrapWidth) const {
    TextLayoutSettings s;
    s.fontSize = size;
    s.style = fontStyle_;
    s.wrapWidth = wrapWidth;
    s.lineSpacing = lineSpacing_;
    return TextLayout::Build(runs(), s);
}

namespace {

template <typename Build>
const TextLayoutResult& Cached(auto& cache, const std::string& text, bool rich, float size, float wrap, float spacing,
                               UiFontStyle style, Build&& build) {
    unsigned gen = UiFontMetrics::generation();
    if (!cache.valid || cache.text != text || cache.rich != rich || cache.size != size || cache.wrap != wrap ||
        cache.spacing != spacing || cache.style != style || cache.metrics != gen) {
        // Built before the key is touched, so if the build throws, the old entry still matches its
        // old key. A miss overwrites the result in place, which changes what earlier references
        // show.
        cache.result = build();
        cache.text = text;
        cache.rich = rich;
        cache.size = size;
        cache.wrap = wrap;
        cache.spacing = spacing;
        cache.style = style;
        cache.metrics = gen;
        cache.valid = true;
    }
    return cache.result;
}

}  // namespace

// With best fit on, only the range and the rectangle decide; fontSize_ plays no part. The binary
// search counts on a smaller size fitting whenever a larger one does. For 10..40 where 27 is the
// largest fit, it tries 25, 33, 29, 27, 28 and returns 27. These trial layouts bypass the caches.
float Text::effectiveFontSize() const {
    float size = static_cast<float>(fontSize_);
    if (!bestFit_) return size;
    Rect r = rectTransform()->rect();
    float wrap = hWrap_ == HorizontalWrap::Wrap ? r.width : 0.0f;
    // The largest whole size from min to max that fits; min when none does.
    int lo = bestMin_, hi = bestMax_, best = bestMin_;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        TextLayoutResult l = BuildLayout(static_cast<float>(mid), wrap);
        if (l.height <= r.height + 0.001f && l.width <= r.width + 0.001f) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}

const TextLayoutResult& Text::layout() const {
    float size = effectiveFontSize();
    float wrap = hWrap_ == HorizontalWrap::Wrap ? rectTransform()->rect().width : 0.0f;
    // A zero-width rectangle would put every grapheme on its own line; treat it as no wrapping.
    if (wrap <= 0.0f) wrap = 0.0f;
    return Cached(main_, text_, richText_, size, wrap, lineSpacing_, fontStyle_, [&] { return BuildLayout(size, wrap); });
}

float Text::preferredWidth() const {
    float size = static_cast<float>(fontSize_);
    // Measured unwrapped at fontSize_. The separate cache keeps this from evicting the wrapped
    // layout in main_.
    return Cached(preferred_, text_, richText_, size, 0.0f, lineSpacing_, fontStyle_, [&] { return BuildLayout(size, 0.0f); })
        .width;
}

float Text::preferredHeight() const {
    float size = static_cast<float>(fontSize_);
    float wrap = hWrap_ == HorizontalWrap::Wrap ? rectTransform()->rect().width : 0.0f;
    if (wrap <= 0.0f) wrap = 0.0f;
    // Shares main_ with layout(), which hits the same entry while the effective size equals
    // fontSize_. With best fit the sizes can differ and each call then replaces the other's entry,
    // so don't hold a layout() reference across this one.
    return Cached(main_, text_, richText_, size, wrap, lineSpacing_, fontStyle_, [&] { return BuildLayout(size, wrap); })
        .height;
}

size_t Text::visibleLineCount() const {
    const TextLayoutResult& l = layout();
    if (vWrap_ == VerticalWrap::Overflow) return l.lines.size();
    float h = rectTransform()->rect().height;
    size_t n = 0;
    // The first line always shows, so a label a little too small never goes blank.
    for (const auto& line : l.lines) {
        // With a height of 30 and lines of 14, the third line would end at 42, so two lines show.
        // The small tolerance absorbs float rounding.
        if (n > 0 && line.top + line.height > h + 0.01f) break;
        ++n;
    }
    return n;
}

float Text::BlockTop() const {
    const TextLayoutResult& l = layout();
    Rect r = rectTransform()->rect();
    size_t n = visibleLineCount();
    float blockHeight = 0.0f;
    // Only visible lines count, so truncated text is aligned by what is drawn. A block of 40 in a
    // height of 100, aligned to the middle, starts 30 below the top edge.
    for (size_t i = 0; i < n; ++i) blockHeight += l.lines[i].height;
    float f = VerticalFractionFromTop(alignment_);
    return r.yMax() - (r.height - blockHeight) * f;
}

float Text::LineLeft(const LaidOutLine& line) const {
    Rect r = rectTransform()->rect();
    // A line of 60 in a width of 100 starts 20 in when centred. A line wider than the rectangle
    // makes the difference negative and, centred, sticks out equally on both sides.
    return r.xMin() + (r.width - line.width) * HorizontalFraction(alignment_);
}

void Text::Populate(UiDrawList& list, const UiDrawContext& ctx) const {
    if (text_.empty()) return;
    Color base = DrawColor(ctx.alpha);
    if (base.a <= 0.0f) return;
    // The calls below ask for the same layout again and hit the cache, so this reference stays
    // good through the loop.
    const TextLayoutResult& l = layout();
    size_t n = visibleLineCount();
    float top = BlockTop();
    float scale = PixelScale(ctx);
    for (size_t i = 0; i < n; ++i) {
        const LaidOutLine& line = l.lines[i];
        float left = LineLeft(line);
        // Local y points up while line.top and ascent are measured downwards, hence the
        // subtractions.
        float baseline = top - line.top - line.ascent;
        for (const LaidOutRun& run : line.runs) {
            Color c = base;
            if (run.hasColor) {
                // A tag's colour replaces the label's RGB but still takes the tint, and its alpha
                // is scaled by the label's and the context's, so coloured runs fade along with the
                // rest.
                c = run.color * tint();
                c.a *= color().a * ctx.alpha;
            }
            if (c.a <= 0.0f) continue;
            list.AddText(run.text, ToScreen(ctx, {left + run.x, baseline}), run.size * scale, c, run.style, this, fontName_);
        }
    }
}

void Text::SetNativeSize() {
    RectTransform* rt = rectTransform();
    // With both anchors on one point the size delta is the size itself, not a difference from the
    // parent's.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({std::ceil(preferredWidth()), std::ceil(preferredHeight())});
}

Rect Text::CaretRect(size_t byteOffset) const {
    const TextLayoutResult& l = layout();
    float top = BlockTop();
    if (l.lines.empty()) {
        float h = UiFontMetrics::Current().LineHeight(effectiveFontSize());
        Rect r = rectTransform()->rect();
        return {r.xMin() + r.width * HorizontalFraction(alignment_), top - h, 0.0f, h};
    }
    // The last stop at or before the offset; where a wrapped line ends, the caret goes to the next line.
    const LaidOutLine* bestLine = &l.lines.front();
    float bestX = 0.0f;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const LaidOutLine& line = l.lines[i];
        for (size_t k = 0; k < line.carets.size(); ++k) {
            const CaretStop& c = line.carets[k];
            if (c.source > byteOffset) break;
            // A wrapped line's last stop and the next line's first share one offset, so the
            // earlier is skipped. A newline takes a byte of its own, so the two stops differ and
            // the caret can stand at the end of the line before it.
            bool handOver = k + 1 == line.carets.size() && i + 1 < l.lines.size() &&
                            l.lines[i + 1].carets.front().source == c.source;
            if (handOver) continue;
            bestLine = &line;
            bestX = c.x;
        }
    }
    return {LineLeft(*bestLine) + bestX, top - bestLine->top - bestLine->height, 0.0f, bestLine->height};
}

size_t Text::ByteOffsetAt(Vector2 local) const {
    const TextLayoutResult& l = layout();
    if (l.lines.empty()) return 0;
    float top = BlockTop();
    const LaidOutLine* pick = &l.lines.back();
    for (const LaidOutLine& line : l.lines)
        if (local.y >= top - line.top - line.height) {
            pick = &line;
            break;
        }
    float left = LineLeft(*pick);
    size_t best = pick->carets.front().source;
    float bestDist = 1e30f;
    for (const CaretStop& c : pick->carets) {
        float d = std::fabs(left + c.x - local.x);
        // On a tie the earlier stop is kept.
        if (d < bestDist) {
            bestDist = d;
            best = c.source;
        }
    }
    return best;
}

}  // namespace vz::ui
