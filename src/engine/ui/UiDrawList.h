#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiFontStyle.h"
#include "engine/ui/UiSprite.h"

namespace vz {
class Component;
}

namespace vz::ui {

struct UiVertex {
    Vector2 position;  // screen pixels, origin at the lower left
    Vector2 uv;
    Color color;
};

struct UiDrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    // Triangles: a range of the list's indices, drawn with the texture (none: plain colour).
    UiTexturePtr texture;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // Text: one run of one style, drawn from its baseline's left end.
    std::string text;
    Vector2 origin;
    float fontSize = 0.0f;  // pixels
    Color color;
    UiFontStyle style = UiFontStyle::Normal;
    std::string font;  // the renderer's font key; empty: the default font
    // Scissor rectangle in screen pixels.
    bool clipped = false;
    Rect clip;
    const Component* source = nullptr;  // the widget that drew it
};

// What the interface would draw this frame, in order, in screen pixels. The renderer bridge turns
// it into draw calls; tests read it to see what is on screen without any pixels.
class UiDrawList {
public:
    void Clear();

    // Clips everything added until the matching PopClip (nested clips intersect).
    void PushClip(const Rect& screenRect);
    void PopClip();
    bool clipping() const { return !clips_.empty(); }
    Rect currentClip() const { return clips_.empty() ? Rect() : clips_.back(); }

    // Corners in the order lower left, upper left, upper right, lower right.
    void AddQuad(const Vector2 corners[4], Color color, const Rect& uv, const UiTexturePtr& texture,
                 const Component* source);
    // indices refer to the given vertices.
    void AddTriangles(const std::vector<UiVertex>& vertices, const std::vector<uint32_t>& indices,
                      const UiTexturePtr& texture, const Component* source);
    void AddText(std::string text, Vector2 baselineOrigin, float fontSize, Color color, UiFontStyle style,
                 const Component* source, std::string font = {});

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }

    // Tests and tools: every text run, in drawing order.
    std::vector<const UiDrawCommand*> TextCommands() const;
    // The axis-aligned bounds of a triangles command's vertices.
    Rect Bounds(const UiDrawCommand& command) const;

private:
    void Stamp(UiDrawCommand& c) const;

    std::vector<UiVertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<UiDrawCommand> commands_;
    std::vector<Rect> clips_;
};

// The overlap of two rectangles (empty when they do not meet).
Rect IntersectRects(const Rect& a, const Rect& b);

}  // namespace vz::ui
