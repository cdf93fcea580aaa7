#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Bounds.h"

namespace vz {

class Mesh;

// One mesh to copy into a combined mesh, placed by a matrix.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform;
};

// Triangles built at run time: positions, triangle indices and optional per-vertex colours, two uv
// sets and normals. An optional attribute is either empty or has one value per vertex.
class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    // Removes every vertex, triangle and attribute.
    void Clear();

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v);
    // Three indices per triangle.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t);
    const std::vector<Color32>& colors32() const { return colors_; }
    // The colours as floats; they are stored in 8 bits a channel, so values outside 0..1 clamp.
    std::vector<Color> colors() const;
    void SetColors32(std::vector<Color32> c);
    void SetColors(const std::vector<Color>& c);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv);
    const std::vector<Vector2>& uv2() const { return uv2_; }
    void SetUV2(std::vector<Vector2> uv);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n);

    // Follows the vertices unless SetBounds fixed it; RecalculateBounds goes back to following.
    Bounds bounds() const;
    void SetBounds(const Bounds& b);
    void RecalculateBounds();
    // Area-weighted normals of the triangles around each vertex.
    void RecalculateNormals();

    // Replaces this mesh with copies of the given meshes, each moved by its matrix (or not).
    void CombineMeshes(std::span<const CombineInstance> parts, bool useMatrices = true);
    // Turns a flat mesh (its front face) into a solid: the front stays at its z facing -z, a copy
    // moves `depth` further along +z facing +z, and walls close every outline edge (an edge only
    // one triangle uses). Colours and uv carry over; normals are set.
    void Extrude(float depth);

    // False when an index points past the vertices or an attribute's size is wrong; logged once
    // per change, and such a mesh draws nothing.
    bool isDrawable() const;
    // Changes with every edit.
    uint64_t version() const { return version_; }

private:
    void Touch();

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Color32> colors_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<Vector3> normals_;
    mutable Bounds bounds_;
    mutable bool boundsDirty_ = false;
    bool boundsFixed_ = false;
    uint64_t version_ = 1;
    mutable uint64_t checkedVersion_ = 0;
    mutable bool drawable_ = true;
};

}  // namespace vz
