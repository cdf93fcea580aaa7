/*
 * Stores triangle geometry and derives bounds, normals, merged meshes and extruded solids from it.
 * Edits to the geometry end in Touch, or in a bare version bump for recalculated normals, and the
 * version tells isDrawable when its cached verdict is stale. Bounds are worked out on demand
 * through a separate dirty flag. CombineMeshes and Extrude build their results in local arrays and
 * move them into the members last.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/Log.h"
#include "engine/render/Texture2D.h"

namespace vz {

// The version and the cached drawable verdict are left at their initial values, so the copy is
// checked afresh on its first isDrawable call.
Mesh::Mesh(const Mesh& o)
    : name_(o.name_),
      vertices_(o.vertices_),
      triangles_(o.triangles_),
      colors_(o.colors_),
      uv_(o.uv_),
      uv2_(o.uv2_),
      normals_(o.normals_),
      bounds_(o.bounds_),
      boundsDirty_(o.boundsDirty_),
      boundsFixed_(o.boundsFixed_) {}

Mesh& Mesh::operator=(const Mesh& o) {
    if (this == &o) return *this;
    name_ = o.name_;
    vertices_ = o.vertices_;
    triangles_ = o.triangles_;
    colors_ = o.colors_;
    uv_ = o.uv_;
    uv2_ = o.uv2_;
    normals_ = o.normals_;
    bounds_ = o.bounds_;
    boundsDirty_ = o.boundsDirty_;
    boundsFixed_ = o.boundsFixed_;
    // The version goes on from this mesh's own count instead of taking the other's, so a holder of
    // the old number sees a change.
    Touch();
    return *this;
}

// A box fixed by SetBounds survives edits, even Clear; otherwise the next bounds() call measures
// the vertices again.
void Mesh::Touch() {
    ++version_;
    if (!boundsFixed_) boundsDirty_ = true;
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    normals_.clear();
    Touch();
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    Touch();
}
void Mesh::SetTriangles(std::vector<int> t) {
    triangles_ = std::move(t);
    Touch();
}
void Mesh::SetColors32(std::vector<Color32> c) {
    colors_ = std::move(c);
    Touch();
}
void Mesh::SetColors(const std::vector<Color>& c) {
    // Resizing first drops surplus entries when the new list is shorter and makes room for the
    // indexed writes when it is longer.
    colors_.resize(c.size());
    for (size_t i = 0; i < c.size(); ++i) colors_[i] = Texture2D::ToColor32(c[i]);
    Touch();
}
std::vector<Color> Mesh::colors() const {
    std::vector<Color> out(colors_.size());
    for (size_t i = 0; i < colors_.size(); ++i) out[i] = Texture2D::ToColor(colors_[i]);
    return out;
}
void Mesh::SetUV(std::vector<Vector2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetUV2(std::vector<Vector2> uv) {
    uv2_ = std::move(uv);
    Touch();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Touch();
}

Bounds Mesh::bounds() const {
    // Several edits in a row cost one scan, made when the box is next asked for.
    if (boundsDirty_) {
        boundsDirty_ = false;
        if (vertices_.empty()) {
            bounds_ = {};
        } else {
            Vector3 mn = vertices_[0], mx = vertices_[0];
            for (const auto& v : vertices_) {
                // fmin and fmax return the other operand when one is NaN, so a single NaN
                // coordinate does not spread into the box.
                mn = {std::fmin(mn.x, v.x), std::fmin(mn.y, v.y), std::fmin(mn.z, v.z)};
                mx = {std::fmax(mx.x, v.x), std::fmax(mx.y, v.y), std::fmax(mx.z, v.z)};
            }
            bounds_ = Bounds::FromMinMax(mn, mx);
        }
    }
    return bounds_;
}

void Mesh::SetBounds(const Bounds& b) {
    bounds_ = b;
    // This flag stops Touch from marking the box dirty; without it the next edit would discard the
    // caller's box.
    boundsFixed_ = true;
    boundsDirty_ = false;
}

void Mesh::RecalculateBounds() {
    boundsFixed_ = false;
    boundsDirty_ = true;
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size());
    const int count = static_cast<int>(vertices_.size());
    // Adding 2 on the left ignores an incomplete last triangle and avoids the unsigned wraparound
    // that size() - 2 would give for an empty list.
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // This method does not ask isDrawable first, so it must skip triangles with bad indices
        // itself.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        // The cross product's length is twice the area, which weights big faces more.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (auto& v : n) v = v.normalized();
    normals_ = std::move(n);
    // Touch is not needed: the positions are unchanged, so the cached box still holds.
    ++version_;
}

void Mesh::CombineMeshes(std::span<const CombineInstance> parts, bool useMatrices) {
    size_t total = 0;
    bool anyColors = false, anyUV = false, anyUV2 = false, anyNormals = false;
    // The first pass finds which attributes at least one part has. The result then carries those
    // for all its vertices, as an attribute must be empty or full length.
    for (const auto& p : parts) {
        if (!p.mesh) continue;
        total += p.mesh->vertices_.size();
        anyColors |= !p.mesh->colors_.empty();
        anyUV |= !p.mesh->uv_.empty();
        anyUV2 |= !p.mesh->uv2_.empty();
        anyNormals |= !p.mesh->normals_.empty();
    }
    // Building in locals lets a part point at this very mesh, whose arrays must stay intact until
    // the last part is read.
    std::vector<Vector3> verts, normals;
    std::vector<int> tris;
    std::vector<Color32> colors;
    std::vector<Vector2> uv, uv2;
    verts.reserve(total);
    for (const auto& p : parts) {
        if (!p.mesh) continue;
        const Mesh& m = *p.mesh;
        const int base = static_cast<int>(verts.size());
        const size_t n = m.vertices_.size();
        // Normals follow the inverse transpose so that non-uniform scale keeps them perpendicular.
        Matrix4x4 normalMatrix = p.transform.inverse();
        for (size_t i = 0; i < n; ++i) {
            verts.push_back(useMatrices ? p.transform.MultiplyPoint3x4(m.vertices_[i]) : m.vertices_[i]);
            // Parts without a matching attribute get filler: white here, zeros for uv and normals.
            // The size test also keeps the index in range.
            if (anyColors) colors.push_back(m.colors_.size() == n ? m.colors_[i] : Color32{255, 255, 255, 255});
            if (anyUV) uv.push_back(m.uv_.size() == n ? m.uv_[i] : Vector2{});
            if (anyUV2) uv2.push_back(m.uv2_.size() == n ? m.uv2_[i] : Vector2{});
            if (anyNormals) {
                Vector3 nv = m.normals_.size() == n ? m.normals_[i] : Vector3{};
                if (useMatrices) {
                    const auto& a = normalMatrix;
                    // The indices are swapped against a plain matrix product, which applies the
                    // transpose without building it.
                    nv = Vector3{a.at(0, 0) * nv.x + a.at(1, 0) * nv.y + a.at(2, 0) * nv.z,
                                 a.at(0, 1) * nv.x + a.at(1, 1) * nv.y + a.at(2, 1) * nv.z,
                                 a.at(0, 2) * nv.x + a.at(1, 2) * nv.y + a.at(2, 2) * nv.z}
                             .normalized();
                }
                normals.push_back(nv);
            }
        }
        // Indices move past the vertices already copied: after a part with 4 vertices, the next
        // part's index 2 becomes 6.
        for (int idx : m.triangles_) tris.push_back(idx + base);
    }
    vertices_ = std::move(verts);
    triangles_ = std::move(tris);
    colors_ = std::move(colors);
    uv_ = std::move(uv);
    uv2_ = std::move(uv2);
    normals_ = std::move(normals);
    Touch();
}

void Mesh::Extrude(float depth) {
    // The check guarantees valid indices and full-length attributes, which the unchecked indexing
    // below relies on.
    if (!isDrawable()) return;
    const int n = vertexCount();
    std::map<std::pair<int, int>, int> uses;
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = triangles_[t + k], b = triangles_[t + (k + 1) % 3];
            // Sorting the two ends gives neighbours that run along an edge in opposite directions
            // the same key. For a quad 0,1,2,0,2,3 the diagonal 0-2 counts 2 and the four sides
            // count 1, so four walls are built.
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    std::vector<Vector3> verts(vertices_);
    std::vector<Vector3> normals(n, Vector3{0, 0, -1});
    std::vector<Color32> colors(colors_);
    std::vector<Vector2> uv(uv_);
    std::vector<int> tris(triangles_);
    const bool hasColors = !colors_.empty(), hasUV = !uv_.empty();
    auto copyAttr = [&](int from) {
        if (hasColors) colors.push_back(colors_[from]);
        if (hasUV) uv.push_back(uv_[from]);
    };
    // The back copy must directly follow the n front vertices, because the back triangles find
    // their corners by adding n.
    for (int i = 0; i < n; ++i) {
        verts.push_back(vertices_[i] + Vector3{0, 0, depth});
        normals.push_back({0, 0, 1});
        copyAttr(i);
    }
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        // Swapping the last two corners reverses the winding, so the back faces the other way from
        // the front.
        tris.push_back(triangles_[t] + n);
        tris.push_back(triangles_[t + 2] + n);
        tris.push_back(triangles_[t + 1] + n);
    }
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            int a = triangles_[t + k], b = triangles_[t + (k + 1) % 3], c = triangles_[t + (k + 2) % 3];
            if (uses[{std::min(a, b), std::max(a, b)}] != 1) continue;
            Vector3 d = vertices_[b] - vertices_[a];
            // Outward is away from the triangle's third corner, whatever the winding.
            Vector3 out = Vector3{d.y, -d.x, 0}.normalized();
            // For a=(0,0), b=(1,0), c=(0,1) the candidate is (0,-1); its dot product with c-a is
            // -1, so it already points outward and stays.
            if (Vector3::Dot(out, vertices_[c] - vertices_[a]) > 0) out = -out;
            // Each wall gets four vertices of its own, since its normal differs from those of the
            // faces it meets. The quad above ends with 4 + 4 + 16 = 24 vertices and 36 indices.
            int base = static_cast<int>(verts.size());
            for (int v : {a, b}) {
                verts.push_back(vertices_[v]);
                normals.push_back(out);
                copyAttr(v);
            }
            for (int v : {b, a}) {
                verts.push_back(vertices_[v] + Vector3{0, 0, depth});
                normals.push_back(out);
                copyAttr(v);
            }
            for (int idx : {0, 1, 2, 0, 2, 3}) tris.push_back(base + idx);
        }
    vertices_ = std::move(verts);
    normals_ = std::move(normals);
    colors_ = std::move(colors);
    uv_ = std::move(uv);
    // The new vertices have no second uv set; keeping the old, shorter one would make isDrawable
    // reject the mesh.
    uv2_.clear();
    triangles_ = std::move(tris);
    Touch();
}

bool Mesh::isDrawable() const {
    if (checkedVersion_ == version_) return drawable_;
    // Recording the version before the checks means a faulty mesh is logged once and not on each
    // call. The initial 0 against version 1 forces the first check.
    checkedVersion_ = version_;
    const size_t n = vertices_.size();
    const char* fault = nullptr;
    if (triangles_.size() % 3 != 0) fault = "the triangle list is not a multiple of three";
    for (int idx : triangles_)
        if (idx < 0 || static_cast<size_t>(idx) >= n) {
            fault = "a triangle index is outside the vertices";
            break;
        }
    // Later faults overwrite earlier ones, so the log names the last one found.
    if (!colors_.empty() && colors_.size() != n) fault = "colours do not match the vertices";
    if (!uv_.empty() && uv_.size() != n) fault = "uv does not match the vertices";
    if (!uv2_.empty() && uv2_.size() != n) fault = "uv2 does not match the vertices";
    if (!normals_.empty() && normals_.size() != n) fault = "normals do not match the vertices";
    drawable_ = fault == nullptr;
    if (fault) Log::Error("Mesh '{}' is not drawn: {}", name_, fault);
    return drawable_;
}

}  // namespace vz
