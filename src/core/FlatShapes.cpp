/*
 * Turns outlines into coloured meshes and scene objects without keeping any state. The shape
 * functions return plain points, Solid fills and thickens them, Combine joins several solids into
 * one mesh and MeshChild puts a mesh on an object. A shape that cannot be built travels on as an
 * empty outline or empty mesh, which Combine leaves out, so callers need no checks of their own.
 */
#include "core/FlatShapes.h"

#include <cmath>

#include "engine/math/Triangulator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vz::game {
namespace {
constexpr float kTau = 6.28318530718f;
}

std::vector<Vector2> FlatShapes::Rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<Vector2> FlatShapes::Circle(Vector2 centre, float radius, int segments) {
    return Ellipse(centre, {radius, radius}, segments);
}

// Points run from the +x side around the centre in equal steps, 15 degrees for 24 segments. The
// first point is not repeated at the end, and fewer than 3 segments are raised to 3.
std::vector<Vector2> FlatShapes::Ellipse(Vector2 centre, Vector2 radii, int segments) {
    std::vector<Vector2> out;
    if (segments < 3) segments = 3;
    out.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return out;
}

std::vector<Vector2> FlatShapes::Strip(Vector2 a, Vector2 b, float width) {
    Vector2 d = b - a;
    float length = d.magnitude();
    // Equal ends have no direction, and the division below would be by zero.
    if (length <= 0.0f) return {};
    // Half the width, at right angles to the strip. From (0, 0) to (2, 0) with width 0.4 it is (0,
    // 0.2), so the corners lie at y -0.2 and 0.2.
    Vector2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
    return {a - n, b - n, b + n, a + n};
}

Mesh FlatShapes::Solid(std::span<const Vector2> outline, Color32 color, float depth, float zFront) {
    Mesh mesh;
    std::vector<int> triangles = Triangulator::Triangulate(outline);
    if (triangles.empty()) return mesh;
    std::vector<Vector3> vertices;
    vertices.reserve(outline.size());
    for (Vector2 p : outline) vertices.push_back({p.x, p.y, zFront});
    // Taken before the vertices are moved away; the colours and normals need one entry for each
    // vertex.
    const size_t count = vertices.size();
    mesh.SetVertices(std::move(vertices));
    mesh.SetColors32(std::vector<Color32>(count, color));
    mesh.SetTriangles(std::move(triangles));
    if (depth > 0.0f) {
        mesh.Extrude(depth);
    } else {
        // A flat face is seen from the front only, so its normals all point along -z, towards the
        // camera.
        mesh.SetNormals(std::vector<Vector3>(count, Vector3{0, 0, -1}));
    }
    return mesh;
}

// A band has a hole, which a single outline cannot describe, so it is built from one four-cornered
// solid per segment.
Mesh FlatShapes::Ring(Vector2 centre, float outerRadius, float innerRadius, int segments, Color32 color, float depth,
                      float zFront) {
    std::vector<Vector2> outer = Circle(centre, outerRadius, segments);
    std::vector<Vector2> inner = Circle(centre, innerRadius, segments);
    std::vector<Mesh> quads;
    quads.reserve(outer.size());
    for (size_t i = 0; i < outer.size(); ++i) {
        // Wraps round, so that the last quad closes the ring: with 32 segments, quad 31 joins
        // points 31 and 0.
        size_t j = (i + 1) % outer.size();
        const Vector2 quad[4] = {inner[i], outer[i], outer[j], inner[j]};
        quads.push_back(Solid(quad, color, depth, zFront));
    }
    return *Combine(quads, "Ring");
}

// The instances point into parts, which therefore has to stay alive until CombineMeshes is done.
// The identity matrix leaves each part where its own coordinates put it.
std::shared_ptr<Mesh> FlatShapes::Combine(std::span<const Mesh> parts, std::string name) {
    std::vector<CombineInstance> instances;
    instances.reserve(parts.size());
    for (const Mesh& part : parts)
        if (part.vertexCount() > 0) instances.push_back({&part, Matrix4x4::identity()});
    auto mesh = std::make_shared<Mesh>();
    mesh->CombineMeshes(instances, false);
    mesh->SetName(std::move(name));
    return mesh;
}

// Only the object is moved, never the mesh's points, so a mesh drawn around (0, 0) keeps that
// point as its pivot.
GameObject* FlatShapes::MeshChild(Transform* parent, std::string name, std::shared_ptr<Mesh> mesh,
                                  std::shared_ptr<Material> material, Vector3 localPosition) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform()->SetLocalPosition(localPosition);
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return go;
}

}  // namespace vz::game
