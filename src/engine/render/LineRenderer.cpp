/*
 * Turns a list of points into textured, coloured quads whose width is measured in pixels. World
 * lines are projected to pixels by CollectDraws, widened there by BuildQuads, then mapped back to
 * the -1 to 1 range for the collector. Screen lines skip the projection: DrawScreen feeds its
 * points straight to the same BuildQuads and hands the triangles to the pass. Each entry point
 * returns early for the other's space, so a line is drawn by one path only.
 */
#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/render/ScreenPass.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/scene/GameObject.h"

namespace vz {
namespace {

struct LinePoint {
    Vector2 px;  // pixels
    float z = 0;
    bool valid = true;
};

struct Corner {
    Vector2 px;
    float z;
    Vector2 uv;
    Color32 color;
};

// A miter at a bend in a continuous line, capped so sharp turns do not spike.
Vector2 MiterOffset(Vector2 prevDir, Vector2 nextDir, float half) {
    Vector2 n1{-prevDir.y, prevDir.x}, n2{-nextDir.y, nextDir.x};
    Vector2 m = (n1 + n2).normalized();
    // The cosine of half the turn. Dividing by it keeps the width constant through the bend: at a
    // 90 degree turn d is about 0.707, so a half width of 2 gives an offset of about 2.83.
    float d = Vector2::Dot(m, n1);
    // Turns beyond 120 degrees, and reversals where the normals cancel, fall back to the next
    // segment's normal. Miters therefore never exceed twice the half width.
    if (m.sqrMagnitude() < 1e-6f || d < 0.5f) return n2 * half;
    return m * (half / d);
}

// Calls emit(quad corners) for each drawn segment: bottom-left, bottom-right, top-right, top-left.
template <typename Emit>
void BuildQuads(const std::vector<LinePoint>& pts, LineType type, float width, const std::vector<Color>& segColors,
                Color color, float texScale, float texAspect, float texOffset, Emit&& emit) {
    const float half = width * 0.5f;
    const int n = static_cast<int>(pts.size());
    const bool continuous = type == LineType::Continuous;
    // Discrete lines use points 0-1, 2-3 and so on, so an odd last point is ignored, as in
    // segmentCount().
    const int step = continuous ? 1 : 2;
    // Pixels per texture repeat; zero selects stretching. Scale 2, width 4 and aspect 1 give 8, so
    // a segment running from 12 to 20 pixels along the line gets u from 1.5 to 2.5.
    const float repeat = texScale > 0 ? texScale * width * texAspect : 0.0f;
    float along = 0.0f;
    int seg = 0;
    for (int i = 0; i + 1 < n; i += step, ++seg) {
        const LinePoint& a = pts[i];
        const LinePoint& b = pts[i + 1];
        Vector2 d = b.px - a.px;
        float len = d.magnitude();
        // The length test also guards the division below. Skipped segments still advance seg, so
        // later segments keep their own colours.
        if (!a.valid || !b.valid || len < 1e-4f) {
            along += len;
            continue;
        }
        Vector2 dir = d / len;
        Vector2 normal{-dir.y * half, dir.x * half};
        Vector2 offA = normal, offB = normal;
        if (continuous) {
            // The segments on both sides of a bend call MiterOffset with the same two directions,
            // so their quads meet at identical corners. A missing or coincident neighbour leaves
            // the plain normal, a square end.
            if (i > 0 && pts[i - 1].valid) {
                Vector2 pd = a.px - pts[i - 1].px;
                if (pd.sqrMagnitude() > 1e-8f) offA = MiterOffset(pd.normalized(), dir, half);
            }
            if (i + 2 < n && pts[i + 2].valid) {
                Vector2 nd = pts[i + 2].px - b.px;
                if (nd.sqrMagnitude() > 1e-8f) offB = MiterOffset(dir, nd.normalized(), half);
            }
        }
        float u0, u1;
        if (repeat > 0) {
            u0 = along / repeat + texOffset;
            u1 = (along + len) / repeat + texOffset;
        } else {
            u0 = texOffset;
            u1 = 1.0f + texOffset;
        }
        along += len;
        Color32 c = Texture2D::ToColor32(seg < static_cast<int>(segColors.size()) ? segColors[seg] : color);
        Corner q[4] = {{a.px - offA, a.z, {u0, 0}, c},
                       {b.px - offB, b.z, {u1, 0}, c},
                       {b.px + offB, b.z, {u1, 1}, c},
                       {a.px + offA, a.z, {u0, 1}, c}};
        emit(q);
    }
}

float TextureAspect(const Texture* t) {
    return t && t->height() > 0 ? static_cast<float>(t->width()) / static_cast<float>(t->height()) : 1.0f;
}

}  // namespace

void LineRenderer::SetPoint(int index, Vector3 p) {
    if (index >= 0 && index < static_cast<int>(points_.size())) points_[index] = p;
}

int LineRenderer::segmentCount() const {
    int n = static_cast<int>(points_.size());
    if (n < 2) return 0;
    return type_ == LineType::Continuous ? n - 1 : n / 2;
}

Bounds LineRenderer::bounds() const {
    if (points_.empty() || space_ == LineSpace::Screen) return Renderer::bounds();
    const Transform* t = transform();
    // Starts as a zero-size box on the first point, so the object's origin is not drawn in by
    // accident.
    Bounds b(t->TransformPoint(points_[0]), {});
    for (const auto& p : points_) b.Encapsulate(t->TransformPoint(p));
    return b;
}

void LineRenderer::CollectDraws(detail::DrawCollector& out) {
    if (space_ != LineSpace::World || width_ <= 0.0f || segmentCount() == 0) return;
    const auto& view = out.view();
    const Matrix4x4& local = transform()->localToWorldMatrix();
    std::vector<LinePoint> pts(points_.size());
    Vector3 centre;
    for (size_t i = 0; i < points_.size(); ++i) {
        Vector3 w = local.MultiplyPoint3x4(points_[i]);
        centre += w;
        Vector4 c = view.WorldToClip(w);
        // Points behind the eye have no place on screen; their segments are left out.
        if (c.w <= 1e-6f) {
            pts[i].valid = false;
            continue;
        }
        // Perspective divide, then -1..1 to pixels: 0 lands in the middle of the view. Widening
        // after this step is what keeps the width independent of distance.
        pts[i].px = {(c.x / c.w * 0.5f + 0.5f) * view.pixelWidth, (c.y / c.w * 0.5f + 0.5f) * view.pixelHeight};
        pts[i].z = c.z / c.w;
    }
    centre = centre / static_cast<float>(points_.size());
    std::vector<detail::GeoVertex> verts;
    verts.reserve(static_cast<size_t>(segmentCount()) * 4);
    // Undoes the pixel mapping: in an 800 pixel wide view, x = 400 becomes 400 * 2 / 800 - 1 = 0.
    const float sx = 2.0f / view.pixelWidth, sy = 2.0f / view.pixelHeight;
    BuildQuads(pts, type_, width_, segmentColors_, color_, textureScale_, TextureAspect(texture_.get()), textureOffset_,
               [&](const Corner (&q)[4]) {
                   for (const Corner& c : q)
                       verts.push_back({{c.px.x * sx - 1.0f, c.px.y * sy - 1.0f, c.z}, c.color, c.uv, {}, -view.forward});
               });
    // Every segment may have been skipped, even though segmentCount() was above zero.
    if (verts.empty()) return;
    const int quads = static_cast<int>(verts.size() / 4);
    // Sized from the quads actually built; the copies below must fill exactly these counts.
    auto w = out.AddGeometry(*this, drawMaterial(), drawBlock(), quads * 4, quads * 6, view.DepthOf(centre), true,
                             texture_.get());
    std::copy(verts.begin(), verts.end(), w.vertices);
    for (int i = 0; i < quads; ++i) {
        uint32_t b = static_cast<uint32_t>(i * 4);
        uint32_t* idx = w.indices + i * 6;
        idx[0] = b, idx[1] = b + 1, idx[2] = b + 2, idx[3] = b, idx[4] = b + 2, idx[5] = b + 3;
    }
}

void LineRenderer::DrawScreen(ScreenPass& pass) {
    if (space_ != LineSpace::Screen || width_ <= 0.0f || segmentCount() == 0) return;
    std::vector<LinePoint> pts(points_.size());
    // Points are taken as pixels directly: the transform is not applied and z is dropped.
    for (size_t i = 0; i < points_.size(); ++i) pts[i].px = points_[i].xy();
    std::vector<ScreenVertex> verts;
    std::vector<uint32_t> idx;
    // DrawTriangles receives no material, so its colour is multiplied into the vertices instead.
    Color tint = drawMaterial()->color();
    BuildQuads(pts, type_, width_, segmentColors_, color_, textureScale_, TextureAspect(texture_.get()), textureOffset_,
               [&](const Corner (&q)[4]) {
                   // Must be read before the four corners are appended, so that it indexes the
                   // first of them.
                   uint32_t b = static_cast<uint32_t>(verts.size());
                   for (const Corner& c : q) {
                       Color col = Texture2D::ToColor(c.color) * tint;
                       verts.push_back({c.px, c.uv, Texture2D::ToColor32(col)});
                   }
                   for (uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(b + k);
               });
    pass.DrawTriangles(verts, idx, texture_.get());
}

std::shared_ptr<Material> LineRenderer::DefaultMaterial() const { return detail::DefaultMaterial("Lines/Default"); }

}  // namespace vz
