#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace vz::ui {

// A label: UTF-8 text laid out inside the rectangle, with optional rich-text tags.
// Sizes are in canvas units; the draw list gets them in pixels.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    const std::string& text() const { return text_; }
    // Malformed UTF-8 is replaced, never passed on.
    void SetText(std::string_view text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size < 1 ? 1 : size; }
    UiFontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(UiFontStyle s) { fontStyle_ = s; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    HorizontalWrap horizontalOverflow() const { return hWrap_; }
    void SetHorizontalOverflow(HorizontalWrap w) { hWrap_ = w; }
    VerticalWrap verticalOverflow() const { return vWrap_; }
    void SetVerticalOverflow(VerticalWrap w) { vWrap_ = w; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    // Off: tags are shown as typed (use it for anything another player wrote).
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v) { richText_ = v; }
    // Shrinks the font (down to minSize) until the text fits the rectangle.
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool v, int minSize = 10, int maxSize = 40);
    // Font key for the renderer; empty: the default font.
    const std::string& fontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }

    // The size the text is drawn at (smaller than fontSize when best fit shrinks it).
    float effectiveFontSize() const;
    // The layout for the current rectangle.
    const TextLayoutResult& layout() const;
    // Top-left corner of the laid-out block in local coordinates, and one line's left end.
    float BlockTop() const;
    float LineLeft(const LaidOutLine& line) const;
    // Lines that fit (all of them unless vertical overflow truncates).
    size_t visibleLineCount() const;

    // Local caret geometry for a byte offset of the text: x, the line's baseline-free bottom and top.
    Rect CaretRect(size_t byteOffset) const;
    // The caret stop nearest to a local point, as a byte offset of the text.
    size_t ByteOffsetAt(Vector2 local) const;

    void Populate(UiDrawList& list, const UiDrawContext& ctx) const override;
    void SetNativeSize() override;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    TextLayoutResult BuildLayout(float size, float wrapWidth) const;
    const std::vector<TextRun>& runs() const;

    std::string text_;
    int fontSize_ = 14;
    UiFontStyle fontStyle_ = UiFontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrap hWrap_ = HorizontalWrap::Wrap;
    VerticalWrap vWrap_ = VerticalWrap::Truncate;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool bestFit_ = false;
    int bestMin_ = 10, bestMax_ = 40;
    std::string fontName_;

    struct Cache {
        bool valid = false;
        std::string text;
        bool rich = true;
        float size = 0.0f, wrap = 0.0f, spacing = 0.0f;
        UiFontStyle style = UiFontStyle::Normal;
        unsigned metrics = 0;
        TextLayoutResult result;
    };
    mutable std::vector<TextRun> runs_;
    mutable std::string runsText_;
    mutable bool runsRich_ = true;
    mutable bool runsValid_ = false;
    mutable Cache main_, preferred_;
};

}  // namespace vz::ui
