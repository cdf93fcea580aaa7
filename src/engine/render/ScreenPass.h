#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"

namespace vz {

class Texture;

namespace detail {
struct GeometryBuffer;
}

struct ScreenVertex {
    Vector2 position;  // pixels from the bottom-left corner of the screen
    Vector2 uv;
    Color32 color{255, 255, 255, 255};
};

struct TextStyle {
    std::shared_ptr<Font> font;  // null: the default font
    int size = 16;               // pixels from one baseline to the next is about 1.17 x size
    Color color = Color::white();
    FontStyle style = FontStyle::Normal;
};

// The interface pass: what overlay hooks (RenderSystem::AddOverlayPass) draw on top of every
// camera, in screen pixels with the origin at the bottom-left and y up, without depth. Primitives
// draw in call order (later on top), alpha-blended, each tinted by its colour; a null texture is
// plain colour. Consecutive primitives with the same texture and clip share one draw call, so
// drawing all text of one font in a row is cheap.
class ScreenPass {
public:
    // Engine use: `out` collects the geometry; null (no GL) makes every primitive a no-op.
    ScreenPass(int width, int height, detail::GeometryBuffer* out);

    int width() const { return width_; }
    int height() const { return height_; }

    void DrawRect(const Rect& r, Color color);
    // uv selects part of the texture (0..1, bottom-left origin).
    void DrawTexture(const Rect& r, const Texture* texture, Color tint = Color::white(), const Rect& uv = {0, 0, 1, 1});
    // Corners bottom-left, bottom-right, top-right, top-left (any shape: rotated, sliced, skewed).
    void DrawQuad(const ScreenVertex (&corners)[4], const Texture* texture);
    // Indices into vertices, three per triangle; out-of-range indices are dropped.
    void DrawTriangles(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices,
                       const Texture* texture);
    // One line of text starting at origin on its baseline; returns its advance width in pixels.
    // A font that cannot be opened draws a box per character.
    float DrawText(std::string_view utf8, Vector2 origin, const TextStyle& style);

    // Limits drawing to r (intersected with any enclosing clip) until the matching PopClipRect.
    void PushClipRect(const Rect& r);
    void PopClipRect();

    // Primitives drawn so far.
    int primitiveCount() const { return primitives_; }

private:
    struct Clip {
        int x, y, w, h;
    };
    void Append(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices, const Texture* texture);

    int width_;
    int height_;
    detail::GeometryBuffer* out_;
    std::vector<Clip> clips_;
    int primitives_ = 0;
};

}  // namespace vz
