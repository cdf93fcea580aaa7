/*
 * Turns a bare outline into a drawn mesh and a matching collider path. Make checks the outline
 * first, so a refused one leaves the previous mesh and path as they were.
 */
#include "levels/GhostTerrainComponent.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/math/Triangulator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

bool GhostTerrainComponent::IsUsableOutline(std::span<const Vector2> points) {
    // The size is tested before the points, so the scan for finite values covers at most 512 of
    // them, and an empty outline fails at once.
    return points.size() >= kMinPoints && points.size() <= kMaxPoints &&
           std::all_of(points.begin(), points.end(), [](const Vector2& p) { return p.isFinite(); });
}

bool GhostTerrainComponent::Make(std::span<const Vector2> points) {
    if (!IsUsableOutline(points)) {
        Log::Warning("Ghost terrain outline of {} points not usable; no terrain built", points.size());
        return false;
    }

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(points.size());
    uv.reserve(points.size());
    for (const Vector2& p : points) {
        vertices.push_back({p.x, p.y, 0.0f});
        uv.push_back(p);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("GhostTerrain");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetColors32(std::vector<Color32>(points.size(), Color32{255, 255, 255, 255}));
    // The triangles index into the outline, so the vertices above must keep its order and count.
    mesh->SetTriangles(Triangulator::Triangulate(points));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    if (meshObject) {
        if (auto* filter = meshObject->GetComponent<MeshFilter>()) filter->SetMesh(std::move(mesh));
    }
    // The span is a view of the caller's points, so the collider is given a vector of its own.
    if (auto* collider = GetComponent<PolygonCollider2D>())
        collider->SetPath(0, std::vector<Vector2>(points.begin(), points.end()));
    return true;
}

}  // namespace vz::game
