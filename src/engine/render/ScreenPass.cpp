/*
 * Turns rectangles, textured quads, triangles and text given in screen pixels into packed
 * vertices, indices and draw batches in one geometry buffer. The drawing calls all end in Append,
 * which applies the current clip, converts positions to clip space and either extends the last
 * batch or opens a new one. Text first makes its glyphs in the font atlas, then emits one quad per
 * visible glyph. Clip rectangles form a stack whose entries are already intersected with their
 * parents, so Append looks at the top one only.
 */
#include "engine/render/ScreenPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/render/detail/Utf8.h"

namespace vz {
namespace {

// Copied byte for byte into the vertex buffer, so field order and size are the vertex layout; the
// four tint floats are the 16 bytes past the base vertex that the assertion below checks.
struct PackedScreenVertex {
    float px, py, pz;
    uint8_t color[4];
    float u, v, u2, v2;
    float nx, ny, nz;
    float tint[4];  // "_Color" of the interface shader
};
static_assert(sizeof(PackedScreenVertex) == detail::kBaseVertexBytes + 16);

const Shader* InterfaceShader() {
    static const Shader* s = Shader::Find("UI/Default");
    return s;
}

}  // namespace

ScreenPass::ScreenPass(int width, int height, detail::GeometryBuffer* out)
    : width_(std::max(1, width)), height_(std::max(1, height)), out_(out) {}

void ScreenPass::Append(std::span<const ScreenVertex> verts, std::span<const uint32_t> indices, const Texture* texture) {
    // Counted before the tests below, so a primitive that is empty, clipped away or has no buffer
    // to go to still counts.
    ++primitives_;
    if (!out_ || verts.empty() || indices.empty()) return;
    if (!texture) texture = Texture2D::whiteTexture().get();
    const Clip* clip = clips_.empty() ? nullptr : &clips_.back();
    // An empty clip hides everything, so no batch is opened for it.
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;

    auto& batches = out_->batches;
    // Only the last batch is tried, because joining an earlier one would draw this primitive
    // beneath those added in between.
    bool reuse = !batches.empty() && batches.back().textures[0] == texture && batches.back().scissor == (clip != nullptr);
    if (reuse && clip) {
        const int* r = batches.back().scissorRect;
        reuse = r[0] == clip->x && r[1] == clip->y && r[2] == clip->w && r[3] == clip->h;
    }
    if (!reuse) {
        detail::DrawBatch b;
        b.shader = InterfaceShader();
        b.textures[0] = texture;
        b.clipSpace = true;
        b.stride = sizeof(PackedScreenVertex);
        // The vertex offset is in bytes, while the index offset counts indices.
        b.vertexByteOffset = out_->vertices.size();
        b.indexOffset = out_->indices.size();
        if (clip) {
            b.scissor = true;
            b.scissorRect[0] = clip->x, b.scissorRect[1] = clip->y, b.scissorRect[2] = clip->w, b.scissorRect[3] = clip->h;
        }
        batches.push_back(b);
    }
    detail::DrawBatch& batch = batches.back();
    // Indices are relative to the first vertex of the batch. If it already holds 4 vertices, a
    // quad's 0, 1, 2 are stored as 4, 5, 6. The base must be read before vertexCount grows below.
    const uint32_t base = batch.vertexCount;
    // Maps pixels to -1..1: at a width of 1280, x = 0 gives -1, 640 gives 0 and 1280 gives 1. The
    // constructor keeps both sizes at 1 or more, so neither division is by zero.
    const float sx = 2.0f / static_cast<float>(width_), sy = 2.0f / static_cast<float>(height_);
    size_t off = out_->vertices.size();
    out_->vertices.resize(off + verts.size() * sizeof(PackedScreenVertex));
    uint8_t* dst = out_->vertices.data() + off;
    for (const ScreenVertex& v : verts) {
        PackedScreenVertex p{v.position.x * sx - 1.0f, v.position.y * sy - 1.0f, 0.0f,
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             v.uv.x, v.uv.y, 0, 0, 0, 0, -1, {1, 1, 1, 1}};
        std::memcpy(dst, &p, sizeof(p));
        dst += sizeof(p);
    }
    const auto count = static_cast<uint32_t>(verts.size());
    size_t kept = 0;
    size_t ioff = out_->indices.size();
    // Room for whole triangles only: 7 indices reserve 6, and the leftover one is ignored. The
    // second resize below gives back the room of skipped triangles.
    out_->indices.resize(ioff + indices.size() - indices.size() % 3);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // One bad index drops its whole triangle, so the kept indices stay in threes and cannot
        // reach vertices of another primitive.
        if (indices[t] >= count || indices[t + 1] >= count || indices[t + 2] >= count) continue;
        for (int k = 0; k < 3; ++k) out_->indices[ioff + kept++] = base + indices[t + k];
    }
    out_->indices.resize(ioff + kept);
    batch.vertexCount += count;
    batch.indexCount += static_cast<uint32_t>(kept);
}

void ScreenPass::DrawQuad(const ScreenVertex (&c)[4], const Texture* texture) {
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static constexpr uint32_t kIdx[6] = {0, 1, 2, 0, 2, 3};
    Append(c, kIdx, texture);
}

void ScreenPass::DrawRect(const Rect& r, Color color) { DrawTexture(r, nullptr, color); }

void ScreenPass::DrawTexture(const Rect& r, const Texture* texture, Color tint, const Rect& uv) {
    Color32 c = Texture2D::ToColor32(tint);
    const ScreenVertex q[4] = {{{r.x, r.y}, {uv.x, uv.y}, c},
                               {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y}, c},
                               {{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y + uv.height}, c},
                               {{r.x, r.y + r.height}, {uv.x, uv.y + uv.height}, c}};
    DrawQuad(q, texture);
}

void ScreenPass::DrawTriangles(std::span<const ScreenVertex> vertices, std::span<const uint32_t> indices,
                               const Texture* texture) {
    Append(vertices, indices, texture);
}

float ScreenPass::DrawText(std::string_view utf8, Vector2 origin, const TextStyle& style) {
    Font& font = style.font ? *style.font : *Font::Default();
    const int size = style.size;
    // Without a buffer the text is only measured, so callers can still lay out by the returned
    // width.
    if (!out_) return font.MeasureWidth(utf8, size, style.style);
    // Make every glyph first: should the atlas restart on the way, the string is laid out again
    // against the fresh atlas rather than with stale rectangles.
    for (int attempt = 0; attempt < 2; ++attempt) {
        uint64_t gen = font.atlasGeneration();
        for (size_t i = 0; i < utf8.size();) font.GetGlyph(detail::NextCodepoint(utf8, i), size, style.style);
        if (gen == font.atlasGeneration()) break;
    }
    const Texture2D* atlas = font.atlas().get();
    // Atlas rectangles are in texels; these factors scale them to 0..1, so x = 64 in an atlas 512
    // wide becomes 0.125.
    const float iw = 1.0f / static_cast<float>(atlas->width()), ih = 1.0f / static_cast<float>(atlas->height());
    const Color32 c = Texture2D::ToColor32(style.color);
    float pen = origin.x;
    char32_t prev = 0;
    // Whole-pixel pens keep glyphs crisp and identical on every run.
    const float baseline = std::round(origin.y);
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = detail::NextCodepoint(utf8, i);
        if (prev) pen += font.Kerning(prev, cp, size, style.style);
        prev = cp;
        const Font::Glyph& g = font.GetGlyph(cp, size, style.style);
        // A glyph without an image draws nothing but still moves the pen by its advance below.
        if (g.atlasRect.width > 0) {
            // Only the drawn position is rounded; the pen keeps its fraction so that errors do not
            // add up. From 10.4 a glyph draws at 10, and after an advance of 7.3 the next pen is
            // 17.7, drawn at 18.
            float x = std::round(pen) + g.offsetX, y = baseline + g.offsetY;
            const Rect& a = g.atlasRect;
            const ScreenVertex q[4] = {{{x, y}, {a.x * iw, a.y * ih}, c},
                                       {{x + a.width, y}, {(a.x + a.width) * iw, a.y * ih}, c},
                                       {{x + a.width, y + a.height}, {(a.x + a.width) * iw, (a.y + a.height) * ih}, c},
                                       {{x, y + a.height}, {a.x * iw, (a.y + a.height) * ih}, c}};
            DrawQuad(q, atlas);
        }
        pen += g.advance;
    }
    return pen - origin.x;
}

void ScreenPass::PushClipRect(const Rect& r) {
    // Rounds outwards so that partly covered pixels stay inside: 10.3 to 20.6 becomes 10 to 21, a
    // width of 11.
    int x0 = static_cast<int>(std::floor(r.xMin())), y0 = static_cast<int>(std::floor(r.yMin()));
    int x1 = static_cast<int>(std::ceil(r.xMax())), y1 = static_cast<int>(std::ceil(r.yMax()));
    if (clips_.empty()) {
        x0 = std::max(x0, 0), y0 = std::max(y0, 0), x1 = std::min(x1, width_), y1 = std::min(y1, height_);
    } else {
        const Clip& p = clips_.back();
        x0 = std::max(x0, p.x), y0 = std::max(y0, p.y);
        x1 = std::min(x1, p.x + p.w), y1 = std::min(y1, p.y + p.h);
    }
    // Pushed even when nothing is left, with a size of 0, so each push still has its matching pop.
    clips_.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
}

void ScreenPass::PopClipRect() {
    if (!clips_.empty()) clips_.pop_back();
}

}  // namespace vz
