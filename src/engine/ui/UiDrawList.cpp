/*
 * Records quads, triangles and text as an ordered list of commands over one shared vertex array
 * and one shared index array. A triangles command holds a range of indices, which are shifted on
 * the way in so that they point into the shared vertices. The clip stack acts only at the moment
 * of adding: Stamp copies its top into the command, which keeps that clip after PopClip. A clip
 * must therefore be pushed before the content it should cut.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <limits>

namespace vz::ui {

Rect IntersectRects(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not meet collapse to zero size instead of going negative: spans 0 to 10
    // and 20 to 30 give x0 = 20 and x1 = 10, raised to 20.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    // Clips still pushed are dropped as well, so they cannot cut the next frame's content.
    clips_.clear();
}

void UiDrawList::PushClip(const Rect& screenRect) {
    // Each entry is already cut by the ones below it, so the top alone is the full clip and a pop
    // restores the outer one.
    clips_.push_back(clips_.empty() ? screenRect : IntersectRects(clips_.back(), screenRect));
}

void UiDrawList::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void UiDrawList::Stamp(UiDrawCommand& c) const {
    c.clipped = !clips_.empty();
    if (c.clipped) c.clip = clips_.back();
}

void UiDrawList::AddQuad(const Vector2 corners[4], Color color, const Rect& uv, const UiTexturePtr& texture,
                         const Component* source) {
    // Taken before the vertices are appended: with 8 already stored, the quad's indices become 8,
    // 9, 10, 8, 10, 11.
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.push_back({corners[0], {uv.xMin(), uv.yMin()}, color});
    vertices_.push_back({corners[1], {uv.xMin(), uv.yMax()}, color});
    vertices_.push_back({corners[2], {uv.xMax(), uv.yMax()}, color});
    vertices_.push_back({corners[3], {uv.xMax(), uv.yMin()}, color});
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Triangles;
    c.texture = texture;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = 6;
    c.color = color;
    c.source = source;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    Stamp(c);
    commands_.push_back(std::move(c));
}

void UiDrawList::AddTriangles(const std::vector<UiVertex>& vertices, const std::vector<uint32_t>& indices,
                              const UiTexturePtr& texture, const Component* source) {
    // Without indices nothing is added, not even the vertices.
    if (indices.empty()) return;
    uint32_t base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Triangles;
    c.texture = texture;
    c.firstIndex = static_cast<uint32_t>(indices_.size());
    c.indexCount = static_cast<uint32_t>(indices.size());
    // One colour stands for the whole command, while the vertices keep their own.
    c.color = vertices.empty() ? Color::white() : vertices.front().color;
    c.source = source;
    for (uint32_t i : indices) indices_.push_back(base + i);
    Stamp(c);
    commands_.push_back(std::move(c));
}

void UiDrawList::AddText(std::string text, Vector2 baselineOrigin, float fontSize, Color color, UiFontStyle style,
                         const Component* source, std::string font) {
    if (text.empty()) return;
    UiDrawCommand c;
    c.kind = UiDrawCommand::Kind::Text;
    c.text = std::move(text);
    c.origin = baselineOrigin;
    c.fontSize = fontSize;
    c.color = color;
    c.style = style;
    c.font = std::move(font);
    c.source = source;
    Stamp(c);
    commands_.push_back(std::move(c));
}

// The pointers lead into the command list, so they hold only until something is added or the list
// is cleared.
std::vector<const UiDrawCommand*> UiDrawList::TextCommands() const {
    std::vector<const UiDrawCommand*> out;
    for (const auto& c : commands_)
        if (c.kind == UiDrawCommand::Kind::Text) out.push_back(&c);
    return out;
}

Rect UiDrawList::Bounds(const UiDrawCommand& command) const {
    if (command.kind != UiDrawCommand::Kind::Triangles || command.indexCount == 0) return {};
    // Starts inside out, so the first vertex sets all four edges.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (uint32_t k = 0; k < command.indexCount; ++k) {
        const Vector2& p = vertices_[indices_[command.firstIndex + k]].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace vz::ui
