/*
 * Builds the mesh once, in Start, from the collider's point list, then hands it to a mesh filter
 * added beside a new renderer. The paths are only logged; the mesh is made from points().
 */
#include "levels/PolygonColliderMeshGenerator.h"

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/math/Triangulator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void PolygonColliderMeshGenerator::Start() {
    auto* collider = GetComponent<PolygonCollider2D>();
    if (!collider) return;
    for (int i = 0; i < collider->pathCount(); ++i)
        Log::Info("Path {} count {}", i, collider->GetPath(i).size());
    const std::vector<Vector2>& points = collider->points();
    Log::Info("Points count: {}", points.size());

    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    vertices.reserve(points.size());
    // Vertices keep the order and count of the points, because the triangles are computed from
    // that same list.
    for (Vector2 p : points) vertices.push_back({p.x, p.y, 0.0f});
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(Triangulator::Triangulate(points));
    // Needs both vertices and triangles in place, since normals come from the faces.
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    gameObject()->AddComponent<MeshRenderer>();
    gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
}

}  // namespace vz::game
