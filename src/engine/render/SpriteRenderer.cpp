/*
 * Turns a sprite into a world-space quad and hands it to the draw collector. Bounds and drawing
 * share the same local corners, so pivot and flips affect both alike. Both check for a null sprite
 * first, because the corner code dereferences it.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Texture2D.h"
#include "engine/render/detail/BoundsMath.h"
#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/scene/GameObject.h"

namespace vz {

void SpriteRenderer::LocalCorners(Vector3 (&c)[4]) const {
    Vector2 size = sprite_->size();
    float x0 = -sprite_->pivot().x * size.x, y0 = -sprite_->pivot().y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    // Negating mirrors about the pivot, not the quad's centre: with pivot x 0, a quad from 0 to
    // 0.64 moves to 0 to -0.64.
    if (flipX_) x0 = -x0, x1 = -x1;
    if (flipY_) y0 = -y0, y1 = -y1;
    c[0] = {x0, y0, 0};
    c[1] = {x1, y0, 0};
    c[2] = {x1, y1, 0};
    c[3] = {x0, y1, 0};
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite_) return Renderer::bounds();
    Vector3 c[4];
    LocalCorners(c);
    // A flip can put c[0] on the larger side, so the minimum and maximum are worked out again.
    Bounds local = Bounds::FromMinMax({std::fmin(c[0].x, c[2].x), std::fmin(c[0].y, c[2].y), 0},
                                      {std::fmax(c[0].x, c[2].x), std::fmax(c[0].y, c[2].y), 0});
    return detail::TransformBounds(local, transform()->localToWorldMatrix());
}

void SpriteRenderer::CollectDraws(detail::DrawCollector& out) {
    if (!sprite_) return;
    const Texture* tex = sprite_->texture().get();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 c[4];
    LocalCorners(c);
    const Rect& r = sprite_->rect();
    // Pixels become texture fractions: x 32 and width 64 in a 128-pixel texture give 0.25 to 0.75.
    float u0 = r.x / tex->width(), v0 = r.y / tex->height();
    float u1 = (r.x + r.width) / tex->width(), v1 = (r.y + r.height) / tex->height();
    const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    const Color32 tint = Texture2D::ToColor32(color_);
    const Vector3 normal = transform()->TransformDirection({0, 0, -1});
    // The depth is taken at the quad's middle, which differs from the object's origin when the
    // pivot is off centre.
    Vector3 centre = m.MultiplyPoint3x4((c[0] + c[2]) * 0.5f);
    auto w = out.AddGeometry(*this, drawMaterial(), drawBlock(), 4, 6, out.view().DepthOf(centre), false, tex);
    for (int i = 0; i < 4; ++i) w.vertices[i] = {m.MultiplyPoint3x4(c[i]), tint, uv[i], {}, normal};
    const uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    std::copy(std::begin(idx), std::end(idx), w.indices);
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const { return detail::DefaultMaterial("Sprites/Default"); }

}  // namespace vz
