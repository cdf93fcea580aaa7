/*
 * Turns a focused field's selection and caret into quads, using the layout of its text component.
 * Byte offsets in the field pass through display offsets to offsets within the shown slice, the
 * only part that layout covers. Rectangles are measured in the text's local space, then each
 * corner goes through its transform to the screen.
 */
#include "engine/ui/InputFieldCaret.h"

#include <algorithm>

#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vz::ui {

void InputFieldCaret::Populate(UiDrawList& list, const UiDrawContext& ctx) const {
    InputField* f = field_.get();
    Text* t = f ? f->textComponent() : nullptr;
    if (!f || !t || !f->isFocused()) return;
    Transform* tt = t->transform();
    auto quad = [&](Rect local, Color c) {
        if (local.width <= 0.0f || local.height <= 0.0f) return;
        const Vector2 corners[4] = {ctx.ToScreen(tt->TransformPoint(Vector3(local.xMin(), local.yMin()))),
                                    ctx.ToScreen(tt->TransformPoint(Vector3(local.xMin(), local.yMax()))),
                                    ctx.ToScreen(tt->TransformPoint(Vector3(local.xMax(), local.yMax()))),
                                    ctx.ToScreen(tt->TransformPoint(Vector3(local.xMax(), local.yMin())))};
        c.a *= ctx.alpha;
        list.AddQuad(corners, c, Rect(0, 0, 1, 1), nullptr, this);
    };
    size_t shownStart = f->drawStart_;
    size_t shownEnd = shownStart + t->text().size();
    // Clamping pins ends scrolled out of view to the slice's edges: with a start of 5 and 10 bytes
    // shown, display offset 3 becomes 0 and 20 becomes 10.
    auto shown = [&](size_t byte) {
        size_t d = f->ToDisplay(byte);
        d = std::clamp(d, shownStart, shownEnd);
        return d - shownStart;
    };
    if (f->hasSelection()) {
        size_t a = shown(std::min(f->caret_, f->anchor_)), b = shown(std::max(f->caret_, f->anchor_));
        const TextLayoutResult& layout = t->layout();
        float top = t->BlockTop();
        for (const LaidOutLine& line : layout.lines) {
            if (line.carets.empty()) continue;
            size_t l0 = line.carets.front().source, l1 = line.carets.back().source;
            // Selection 3 to 12 on a line spanning 0 to 8 leaves 3 to 8; lines it misses are
            // skipped.
            size_t s0 = std::max(a, l0), s1 = std::min(b, l1);
            if (s0 >= s1) continue;
            float x0 = 0.0f, x1 = 0.0f;
            for (const CaretStop& c : line.carets) {
                if (c.source == s0) x0 = c.x;
                if (c.source == s1) x1 = c.x;
            }
            float left = t->LineLeft(line);
            quad(Rect(left + x0, top - line.top - line.height, x1 - x0, line.height), f->selectionColor());
        }
    }
    if (f->caretVisible()) {
        Rect r = t->CaretRect(shown(f->caret_));
        float w = f->caretWidth();
        // Centred on the caret stop: width 2 at x 10 covers 9 to 11.
        quad(Rect(r.x - w * 0.5f, r.y, w, r.height), f->caretColor());
    }
}

}  // namespace vz::ui
