/*
 * Collects what renderers want drawn for one view and turns it into a few large batches of
 * vertices and indices. Begin resets the lists and sets the view, AddMesh and AddGeometry record
 * items, and Build sorts them, groups compatible ones and writes the groups out. Shader property
 * values are copied into each vertex, so items that differ only in those can share a draw. Meshes
 * and textures are held by plain pointer, so they must stay alive until Build has run.
 */
#include "engine/render/detail/DrawCollector.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/BoundsMath.h"

namespace vz::detail {
namespace {

// The fixed front part of each output vertex, copied byte for byte: 12 bytes of position, 4 of
// colour, 16 for the two uv sets and 12 of normal, 44 together. The packed shader properties
// follow it, so a field added here changes where they start.
struct PackedVertex {
    float px, py, pz;
    uint8_t color[4];
    float u, v, u2, v2;
    float nx, ny, nz;
};
static_assert(sizeof(PackedVertex) == kBaseVertexBytes);

// A batch stays below this so one draw never needs more than a modest slice of the buffer.
constexpr uint32_t kMaxBatchVertices = 1u << 20;

const Texture* WhiteTexture() {
    static const Texture* white = Texture2D::whiteTexture().get();
    return white;
}

// Cofactors of the upper 3x3: the inverse transpose up to a scale, with the sign fixed so mirrored
// objects keep their normals facing out.
struct NormalMatrix {
    float m[9];
    explicit NormalMatrix(const Matrix4x4& M) {
        float a = M.at(0, 0), b = M.at(0, 1), c = M.at(0, 2);
        float d = M.at(1, 0), e = M.at(1, 1), f = M.at(1, 2);
        float g = M.at(2, 0), h = M.at(2, 1), i = M.at(2, 2);
        float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
        float c10 = -(b * i - c * h), c11 = a * i - c * g, c12 = -(a * h - b * g);
        float c20 = b * f - c * e, c21 = -(a * f - c * d), c22 = a * e - b * d;
        float det = a * c00 + b * c01 + c * c02;
        // Mirroring x gives cofactors (1, -1, -1) on the diagonal and a determinant of -1; the
        // sign turns them into (-1, 1, 1), so a normal along z keeps its direction.
        float s = det < 0.0f ? -1.0f : 1.0f;
        float out[9] = {c00 * s, c01 * s, c02 * s, c10 * s, c11 * s, c12 * s, c20 * s, c21 * s, c22 * s};
        std::memcpy(m, out, sizeof(m));
    }
    // Normalising removes the scale left in the cofactors: at a uniform scale of 2 they are 4
    // times too large.
    Vector3 operator*(Vector3 n) const {
        return Vector3{m[0] * n.x + m[1] * n.y + m[2] * n.z, m[3] * n.x + m[4] * n.y + m[5] * n.z,
                       m[6] * n.x + m[7] * n.y + m[8] * n.z}
            .normalized();
    }
};

bool IsTransparent(int queue) { return queue >= RenderQueue::FirstTransparent; }

}  // namespace

// Must run before items are added, because AddMesh measures depth with view_. The cleared vectors
// keep their memory for the next frame.
void DrawCollector::Begin(const ViewInfo& view) {
    view_ = view;
    items_.clear();
    matrices_.clear();
    geoVertices_.clear();
    geoIndices_.clear();
    props_.clear();
}

// Records the state common to both kinds of item: shader, sort keys, textures and packed
// properties. The returned reference points into items_ and is good only until the next item is
// added.
DrawCollector::Item& DrawCollector::NewItem(Renderer& renderer, const Material* material,
                                            const MaterialPropertyBlock* block, const Texture* mainTexture) {
    // An item without a material is still drawn, with the error shader and that shader's defaults.
    const Shader* shader = material ? material->shader() : Shader::errorShader();
    Item it{};
    it.shader = shader;
    it.queue = material ? material->renderQueue() : shader->renderQueue();
    it.sortingLayer = renderer.sortingLayer();
    it.sortingOrder = renderer.sortingOrder();
    // The submission number settles ties in Build, since std::sort does not keep equal elements in
    // order.
    it.seq = static_cast<uint32_t>(items_.size());
    const PropertySheet* blockValues = block && !block->isEmpty() ? &block->values() : nullptr;
    const PropertySheet* materialValues = material ? &material->values() : nullptr;

    const auto& textureIds = shader->textureIds();
    // For each texture the first source that has one wins: the caller's main texture (for the main
    // slot alone), the property block, the material, then plain white. A block entry without a
    // texture falls through to the material.
    for (size_t i = 0; i < textureIds.size(); ++i) {
        const int id = textureIds[i];
        const Texture* t = nullptr;
        if (mainTexture && id == Material::MainTexId()) t = mainTexture;
        if (!t && blockValues)
            if (const auto* v = blockValues->Find(id); v && v->texture) t = v->texture.get();
        if (!t && materialValues)
            if (const auto* v = materialValues->Find(id); v && v->texture) t = v->texture.get();
        it.textures[i] = t ? t : WhiteTexture();
    }

    // Kept as an offset rather than a pointer because props_ moves when it grows. The zero fill
    // covers components that no property writes.
    it.propStart = static_cast<uint32_t>(props_.size());
    props_.resize(props_.size() + static_cast<size_t>(shader->packedVec4Count()) * 4, 0.0f);
    for (const auto& p : shader->properties()) {
        if (p.type == ShaderPropertyType::Texture) continue;
        Vector4 v = p.defaultValue;
        const PropertyValue* pv = blockValues ? blockValues->Find(p.id) : nullptr;
        if (!pv && materialValues) pv = materialValues->Find(p.id);
        if (pv) v = pv->value;
        // The slot counts floats, not vec4s: slot 4 is the first component of the second vec4. A
        // Color fills four floats from there and a Float fills one, which leaves its neighbours to
        // other properties.
        float* dst = &props_[it.propStart + p.slot];
        dst[0] = v.x;
        if (p.type == ShaderPropertyType::Color) {
            dst[1] = v.y;
            dst[2] = v.z;
            dst[3] = v.w;
        }
    }
    renderer.MarkDrawn();
    items_.push_back(it);
    return items_.back();
}

void DrawCollector::AddMesh(Renderer& renderer, const Mesh& mesh, const Matrix4x4& localToWorld,
                            const Material* material, const MaterialPropertyBlock* block) {
    Item& it = NewItem(renderer, material, block, nullptr);
    it.mesh = &mesh;
    // One depth stands for the whole mesh, taken at the centre of its bounds, so large meshes that
    // interlock are sorted by their middles.
    it.depth = view_.DepthOf(localToWorld.MultiplyPoint3x4(mesh.bounds().center));
    it.matrixIndex = static_cast<uint32_t>(matrices_.size());
    matrices_.push_back(localToWorld);
}

// Reserves room and lets the caller fill it in through the returned pointers. They must be used
// before the next AddGeometry, which may move both buffers. Negative counts are taken as 0.
DrawCollector::Writer DrawCollector::AddGeometry(Renderer& renderer, const Material* material,
                                                 const MaterialPropertyBlock* block, int vertexCount, int indexCount,
                                                 float viewDepth, bool clipSpace, const Texture* mainTexture) {
    Item& it = NewItem(renderer, material, block, mainTexture);
    it.mesh = nullptr;
    it.depth = viewDepth;
    it.clipSpace = clipSpace;
    it.geoVertexStart = static_cast<uint32_t>(geoVertices_.size());
    it.geoVertexCount = static_cast<uint32_t>(vertexCount > 0 ? vertexCount : 0);
    it.geoIndexStart = static_cast<uint32_t>(geoIndices_.size());
    it.geoIndexCount = static_cast<uint32_t>(indexCount > 0 ? indexCount : 0);
    geoVertices_.resize(geoVertices_.size() + it.geoVertexCount);
    // Indices start at 0, so triangles the caller leaves unwritten collapse onto one vertex and
    // draw nothing.
    geoIndices_.resize(geoIndices_.size() + it.geoIndexCount, 0);
    return {geoVertices_.data() + it.geoVertexStart, geoIndices_.data() + it.geoIndexStart};
}

// Property values are not compared because they travel in the vertices. A state that is set once
// per draw has to be compared here, or items would be drawn with their neighbour's setting.
bool DrawCollector::SameBatch(const Item& a, const Item& b) {
    if (a.shader != b.shader || a.clipSpace != b.clipSpace) return false;
    for (int i = 0; i < Shader::kMaxTextures; ++i)
        if (a.textures[i] != b.textures[i]) return false;
    return true;
}

// Sorts indices instead of the items themselves, so matrixIndex, propStart and the recorded order
// stay as they were. Opaque batches come first in the output, and opaqueBatches tells where the
// transparent ones begin.
void DrawCollector::Build(GeometryBuffer& out, size_t& opaqueBatches) {
    out.Clear();
    order_.resize(items_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    auto split = std::stable_partition(order_.begin(), order_.end(),
                                       [&](uint32_t i) { return !IsTransparent(items_[i].queue); });
    // Opaque: the depth buffer resolves overlaps, so group by state and only then go front to back.
    std::sort(order_.begin(), split, [&](uint32_t ia, uint32_t ib) {
        const Item& a = items_[ia];
        const Item& b = items_[ib];
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.shader->index() != b.shader->index()) return a.shader->index() < b.shader->index();
        // std::less gives pointers a total order, which a plain < does not promise. Which texture
        // comes first does not matter, only that equal ones end up side by side.
        for (int t = 0; t < Shader::kMaxTextures; ++t)
            if (a.textures[t] != b.textures[t]) return std::less<const Texture*>()(a.textures[t], b.textures[t]);
        // World-space items come before clip-space ones of the same state, since SameBatch keeps
        // the two apart.
        if (a.clipSpace != b.clipSpace) return b.clipSpace;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.seq < b.seq;
    });
    // Transparent: sorting layer and order first, as sprites expect, then far to near.
    std::sort(split, order_.end(), [&](uint32_t ia, uint32_t ib) {
        const Item& a = items_[ia];
        const Item& b = items_[ib];
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.queue != b.queue) return a.queue < b.queue;
        // The comparison is reversed from the opaque one: blending needs the farther surface drawn
        // first.
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    const size_t opaqueCount = static_cast<size_t>(split - order_.begin());
    groups_.clear();
    auto vertexCount = [&](const Item& it) {
        return it.mesh ? static_cast<uint32_t>(it.mesh->vertexCount()) : it.geoVertexCount;
    };
    // Asked only when an item would join a group, so a single item above the limit still gets a
    // batch of its own.
    auto fits = [&](const Group& g, uint32_t n) { return g.vertices + n <= kMaxBatchVertices; };
    for (size_t k = 0; k < opaqueCount; ++k) {
        const Item& it = items_[order_[k]];
        const uint32_t n = vertexCount(it);
        if (n == 0) continue;
        // Looking at the last group is enough here, because the sort has placed items of equal
        // state next to each other within a queue.
        if (!groups_.empty() && SameBatch(items_[groups_.back().items.front()], it) && fits(groups_.back(), n)) {
            groups_.back().items.push_back(order_[k]);
            groups_.back().vertices += n;
        } else {
            // Opaque groups get no screen rectangles; the overlap search below stops before it
            // reaches them.
            groups_.push_back({{order_[k]}, n, {}, {}});
        }
    }
    const size_t opaqueGroups = groups_.size();
    // Transparent items keep their order only where they overlap on screen: an item may join an
    // earlier batch of its kind when nothing drawn since then covers any of its pixels.
    constexpr size_t kLookback = 64;
    for (size_t k = opaqueCount; k < order_.size(); ++k) {
        const Item& it = items_[order_[k]];
        const uint32_t n = vertexCount(it);
        if (n == 0) continue;
        const ScreenRect rect = ItemRect(it);
        Group* join = nullptr;
        // Walks from the newest transparent group backwards, through at most 64 of them and never
        // into the opaque ones. Take A, B, C, where A and C share a state: C joins A if B does not
        // cover it, giving two draws, and otherwise starts a third.
        for (size_t g = groups_.size(); g-- > opaqueGroups && groups_.size() - g <= kLookback;) {
            Group& candidate = groups_[g];
            // Tested before the overlap, since joining appends the item after those already in the
            // group, and overlapping them keeps the right order.
            if (SameBatch(items_[candidate.items.front()], it) && fits(candidate, n)) {
                join = &candidate;
                break;
            }
            // The item must be drawn after this group, so no earlier one can take it.
            if (candidate.Covers(rect)) break;
        }
        if (join) {
            join->items.push_back(order_[k]);
            join->vertices += n;
            // The group grows with its new member, so later items are checked against that one as
            // well.
            join->bounds.Add(rect);
            join->rects.push_back(rect);
        } else {
            groups_.push_back({{order_[k]}, n, rect, {rect}});
        }
    }
    opaqueBatches = opaqueGroups;
    for (const Group& g : groups_) {
        const Item& first = items_[g.items.front()];
        DrawBatch b;
        b.shader = first.shader;
        std::copy(std::begin(first.textures), std::end(first.textures), std::begin(b.textures));
        b.clipSpace = first.clipSpace;
        // Batches differ in stride: a shader with one packed vec4 needs 44 + 16 = 60 bytes a
        // vertex, one without needs 44. Hence the vertex start is stored in bytes.
        b.stride = kBaseVertexBytes + 16u * static_cast<uint32_t>(first.shader->packedVec4Count());
        b.vertexByteOffset = out.vertices.size();
        b.indexOffset = out.indices.size();
        // Added before its items are written, because WriteItem counts vertices and indices up in
        // the stored batch.
        out.batches.push_back(b);
        for (uint32_t idx : g.items) WriteItem(items_[idx], out, out.batches.back());
    }
}

// The area an item may cover, in normalised device coordinates. It may come out too large, which
// costs a batch, but one that is too small would let items blend in the wrong order.
DrawCollector::ScreenRect DrawCollector::ItemRect(const Item& it) const {
    ScreenRect r;
    auto addWorld = [&](Vector3 p) {
        Vector4 c = view_.WorldToClip(p);
        // Behind the eye the projection folds over: assume it covers everything.
        if (c.w <= 1e-6f) r.everywhere = true;
        else r.Add(c.x / c.w, c.y / c.w);
    };
    if (it.mesh) {
        Bounds b = TransformBounds(it.mesh->bounds(), matrices_[it.matrixIndex]);
        Vector3 mn = b.min(), mx = b.max();
        // The three bits of c choose the corner: c = 5 takes the largest x, the smallest y and the
        // largest z.
        for (int c = 0; c < 8; ++c) addWorld({c & 1 ? mx.x : mn.x, c & 2 ? mx.y : mn.y, c & 4 ? mx.z : mn.z});
        return r;
    }
    const GeoVertex* v = geoVertices_.data() + it.geoVertexStart;
    for (uint32_t i = 0; i < it.geoVertexCount; ++i) {
        if (it.clipSpace) r.Add(v[i].position.x, v[i].position.y);
        else addWorld(v[i].position);
    }
    return r;
}

// Appends one item to the end of the buffers. The items of a batch must be written one after
// another with no other batch between them, as the batch stores just a start and a count.
void DrawCollector::WriteItem(const Item& it, GeometryBuffer& out, DrawBatch& batch) {
    // Taken before the count grows: in a batch that already holds a quad of 4 vertices, this
    // item's index 2 becomes 6.
    const uint32_t base = batch.vertexCount;
    const size_t propBytes = static_cast<size_t>(it.shader->packedVec4Count()) * 16;
    const float* props = props_.data() + it.propStart;
    const uint32_t stride = batch.stride;
    if (it.mesh) {
        const Mesh& m = *it.mesh;
        const Matrix4x4& M = matrices_[it.matrixIndex];
        const NormalMatrix N(M);
        const auto& pos = m.vertices();
        const auto& col = m.colors32();
        const auto& uv = m.uv();
        const auto& uv2 = m.uv2();
        const auto& nrm = m.normals();
        const size_t n = pos.size();
        // Meshes without normals are lit as if they faced -z in their own space, towards an
        // unrotated camera.
        const Vector3 flatNormal = N * Vector3{0.0f, 0.0f, -1.0f};
        size_t off = out.vertices.size();
        out.vertices.resize(off + n * stride);
        // The pointer is taken after the resize, which may have moved the buffer.
        uint8_t* dst = out.vertices.data() + off;
        for (size_t i = 0; i < n; ++i, dst += stride) {
            PackedVertex pv;
            Vector3 p = M.MultiplyPoint3x4(pos[i]);
            pv.px = p.x, pv.py = p.y, pv.pz = p.z;
            // Missing colours become white, which leaves the material's colour unchanged. An
            // optional array must be empty or have an entry for each vertex, since it is read at
            // the same index as the positions.
            Color32 c = col.empty() ? Color32{255, 255, 255, 255} : col[i];
            pv.color[0] = c.r, pv.color[1] = c.g, pv.color[2] = c.b, pv.color[3] = c.a;
            Vector2 t = uv.empty() ? Vector2{} : uv[i];
            Vector2 t2 = uv2.empty() ? Vector2{} : uv2[i];
            pv.u = t.x, pv.v = t.y, pv.u2 = t2.x, pv.v2 = t2.y;
            Vector3 nn = nrm.empty() ? flatNormal : N * nrm[i];
            pv.nx = nn.x, pv.ny = nn.y, pv.nz = nn.z;
            std::memcpy(dst, &pv, sizeof(pv));
            // Each vertex of the item repeats the same property values, at the cost of size, so
            // that differently coloured items can share one draw.
            if (propBytes) std::memcpy(dst + sizeof(pv), props, propBytes);
        }
        const auto& tris = m.triangles();
        size_t ioff = out.indices.size();
        out.indices.resize(ioff + tris.size());
        for (size_t i = 0; i < tris.size(); ++i) out.indices[ioff + i] = base + static_cast<uint32_t>(tris[i]);
        batch.vertexCount += static_cast<uint32_t>(n);
        batch.indexCount += static_cast<uint32_t>(tris.size());
        return;
    }
    // Collected geometry is copied without a matrix: its positions and normals are already in
    // world space, or its positions in clip space.
    const GeoVertex* src = geoVertices_.data() + it.geoVertexStart;
    const size_t n = it.geoVertexCount;
    size_t off = out.vertices.size();
    out.vertices.resize(off + n * stride);
    uint8_t* dst = out.vertices.data() + off;
    for (size_t i = 0; i < n; ++i, dst += stride) {
        const GeoVertex& g = src[i];
        PackedVertex pv{g.position.x, g.position.y, g.position.z, {g.color.r, g.color.g, g.color.b, g.color.a},
                        g.uv.x,       g.uv.y,       g.uv2.x,      g.uv2.y,
                        g.normal.x,   g.normal.y,   g.normal.z};
        std::memcpy(dst, &pv, sizeof(pv));
        if (propBytes) std::memcpy(dst + sizeof(pv), props, propBytes);
    }
    size_t ioff = out.indices.size();
    out.indices.resize(ioff + it.geoIndexCount);
    const uint32_t* isrc = geoIndices_.data() + it.geoIndexStart;
    for (size_t i = 0; i < it.geoIndexCount; ++i) {
        // An index past the item's own vertices would read another item's; drop it to vertex 0.
        uint32_t idx = isrc[i] < n ? isrc[i] : 0;
        out.indices[ioff + i] = base + idx;
    }
    // Raised last, because base and the range check above rely on the counts from before this
    // item.
    batch.vertexCount += static_cast<uint32_t>(n);
    batch.indexCount += it.geoIndexCount;
}

}  // namespace vz::detail
