/*
 * Turns a sprite or plain colour into triangles for the draw list. Populate works out the colour
 * and the target rectangle, leaves early when nothing would show, and picks one of three paths: a
 * single quad, a nine-slice grid or a partial fill. The geometry is built in local units, and
 * texture coordinates follow from the position in the rectangle or the sprite's borders. Each path
 * draws the override sprite if there is one.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace vz::ui {

float Image::preferredWidth() const {
    const UiSpritePtr& s = overrideSprite();
    // Without a sprite the answer is 0, which still counts as an opinion, unlike a negative value.
    return s ? s->size.x : 0.0f;
}

float Image::preferredHeight() const {
    const UiSpritePtr& s = overrideSprite();
    return s ? s->size.y : 0.0f;
}

void Image::SetNativeSize() {
    const UiSpritePtr& s = overrideSprite();
    if (!s) return;
    RectTransform* rt = rectTransform();
    // Bringing the anchors together makes the size delta the full size, independent of the parent.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->size);
}

Rect Image::DrawRect() const {
    Rect r = rectTransform()->rect();
    const UiSpritePtr& s = overrideSprite();
    // The zero checks protect the two ratio divisions below.
    if (!preserveAspect_ || !s || s->size.x <= 0.0f || s->size.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
        return r;
    // Shrinks one side so the sprite keeps its proportions, centred on the pivot's share.
    float spriteRatio = s->size.x / s->size.y;
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    // A square sprite in a 200 by 100 rectangle has ratio 1 against 2, so the width drops to 100
    // and a pivot of 0.5 moves x by 50.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::Populate(UiDrawList& list, const UiDrawContext& ctx) const {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0.0f) return;
    Rect r = DrawRect();
    if (r.width <= 0.0f || r.height <= 0.0f) return;
    const UiSpritePtr& s = overrideSprite();
    // A sliced image without borders, or a filled one at full amount, falls through to the plain
    // quad.
    if (type_ == Type::Sliced && s && !s->border.isZero()) {
        PopulateSliced(list, ctx, r, c);
        return;
    }
    if (type_ == Type::Filled && fillAmount_ < 1.0f) {
        PopulateFilled(list, ctx, r, c);
        return;
    }
    AddLocalQuad(list, ctx, r, s ? s->uv : Rect(0, 0, 1, 1), c, s ? s->texture : nullptr);
}

void Image::PopulateSliced(UiDrawList& list, const UiDrawContext& ctx, const Rect& r, Color c) const {
    // Needs a sprite; Populate checks for one before coming here.
    const UiSprite& s = *overrideSprite();
    UiBorder b = s.border;
    // Borders shrink together when the rectangle is smaller than both of them.
    float sx = (b.left + b.right) > r.width && (b.left + b.right) > 0.0f ? r.width / (b.left + b.right) : 1.0f;
    // Borders of 30 and 30 in a height of 40 scale by 2/3, so each becomes 20 and the middle row
    // vanishes.
    float sy = (b.bottom + b.top) > r.height && (b.bottom + b.top) > 0.0f ? r.height / (b.bottom + b.top) : 1.0f;
    float xs[4] = {r.xMin(), r.xMin() + b.left * sx, r.xMax() - b.right * sx, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + b.bottom * sy, r.yMax() - b.top * sy, r.yMax()};
    float w = s.size.x > 0.0f ? s.size.x : 1.0f, h = s.size.y > 0.0f ? s.size.y : 1.0f;
    // Texture cuts use the unscaled borders, so a shrunken border still shows its whole strip: 16
    // of a 64 wide sprite is a quarter of the uv width.
    float us[4] = {s.uv.xMin(), s.uv.xMin() + s.uv.width * b.left / w, s.uv.xMax() - s.uv.width * b.right / w, s.uv.xMax()};
    float vs[4] = {s.uv.yMin(), s.uv.yMin() + s.uv.height * b.bottom / h, s.uv.yMax() - s.uv.height * b.top / h,
                   s.uv.yMax()};
    std::vector<UiVertex> verts;
    std::vector<uint32_t> idx;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) verts.push_back({ToScreen(ctx, {xs[i], ys[j]}), {us[i], vs[j]}, c});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips cells with no area, such as the middle of a rectangle used up by its borders.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            // Vertices lie in rows of four, so + 4 is the same column one row up and + 1 the next
            // column.
            uint32_t a = static_cast<uint32_t>(j * 4 + i), bb = a + 4, cc = a + 5, d = a + 1;
            for (uint32_t k : {a, bb, cc, a, cc, d}) idx.push_back(k);
        }
    list.AddTriangles(verts, idx, s.texture, this);
}

void Image::PopulateFilled(UiDrawList& list, const UiDrawContext& ctx, const Rect& r, Color c) const {
    // Also keeps the sweep below from being zero, since it is used as a divisor.
    if (fillAmount_ <= 0.0f) return;
    const UiSpritePtr& s = overrideSprite();
    Rect uv = s ? s->uv : Rect(0, 0, 1, 1);
    UiTexturePtr tex = s ? s->texture : nullptr;
    // Maps a local point to its place in the full image, so a partial fill crops the sprite
    // instead of squashing it.
    auto uvAt = [&](Vector2 p) {
        return Vector2{uv.x + uv.width * (p.x - r.x) / r.width, uv.y + uv.height * (p.y - r.y) / r.height};
    };
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Rect part = r;
        if (fillMethod_ == FillMethod::Horizontal) {
            part.width = r.width * fillAmount_;
            // Origin 1 keeps the far edge fixed: a width of 200 at 0.25 draws the last 50 units.
            if (fillOrigin_ == 1) part.x = r.xMax() - part.width;
        } else {
            part.height = r.height * fillAmount_;
            if (fillOrigin_ == 1) part.y = r.yMax() - part.height;
        }
        Vector2 a = uvAt(part.min()), b = uvAt(part.max());
        AddLocalQuad(list, ctx, part, Rect::MinMaxRect(a.x, a.y, b.x, b.y), c, tex);
        return;
    }
    // Radial: a fan from the centre, swept from the origin side, cut by the rectangle's edges.
    const float kPi = 3.14159265358979f;
    Vector2 center = r.center();
    float startAngle;  // measured counter-clockwise from +x
    switch (fillOrigin_) {
    case 1: startAngle = 0.0f; break;
    case 2: startAngle = kPi * 0.5f; break;
    case 3: startAngle = kPi; break;
    default: startAngle = -kPi * 0.5f; break;
    }
    // The sign carries the direction: a clockwise quarter from the bottom runs from -90 to -180
    // degrees, the left side.
    float sweep = fillAmount_ * 2.0f * kPi * (fillClockwise_ ? -1.0f : 1.0f);
    // Follows a ray from the centre to the rectangle's border. The nearer of the vertical and
    // horizontal edges wins, and 1e30 rules out an edge the ray runs parallel to.
    auto edgePoint = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        float hx = r.width * 0.5f, hy = r.height * 0.5f;
        float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
        float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
        float t = tx < ty ? tx : ty;
        return Vector2{center.x + dx * t, center.y + dy * t};
    };
    // Corner directions, so that every triangle lies along one straight edge.
    std::vector<float> angles{startAngle};
    float cornerAngles[4] = {std::atan2(r.height, r.width), std::atan2(r.height, -r.width), std::atan2(-r.height, -r.width),
                             std::atan2(-r.height, r.width)};
    std::vector<float> cuts;
    for (float ca : cornerAngles)
        for (int k = -2; k <= 2; ++k) {
            float a = ca + static_cast<float>(k) * 2.0f * kPi;
            // Position of the corner as a fraction of the sweep, for either direction. Whole turns
            // are tried because a sweep can leave the range atan2 returns. In a square, that
            // clockwise quarter from the bottom meets the corner at -135 degrees, fraction 0.5.
            float rel = (a - startAngle) / sweep;
            if (rel > 0.0f && rel < 1.0f) cuts.push_back(rel);
        }
    // Corners were collected in a fixed order; the fan needs them in sweep order.
    std::sort(cuts.begin(), cuts.end());
    for (float rel : cuts) angles.push_back(startAngle + sweep * rel);
    angles.push_back(startAngle + sweep);
    std::vector<UiVertex> verts{{ToScreen(ctx, center), uvAt(center), c}};
    for (float a : angles) {
        Vector2 p = edgePoint(a);
        verts.push_back({ToScreen(ctx, p), uvAt(p), c});
    }
    std::vector<uint32_t> idx;
    // Vertex 0 is the centre, and each pair of neighbouring border points closes one triangle.
    for (uint32_t i = 1; i + 1 < verts.size(); ++i)
        for (uint32_t k : {0u, i, i + 1}) idx.push_back(k);
    list.AddTriangles(verts, idx, tex, this);
}

}  // namespace vz::ui
