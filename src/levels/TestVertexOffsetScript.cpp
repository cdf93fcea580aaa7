/*
 * Records the mesh's vertices once at start, then hands the mesh a complete new vertex list each
 * frame, computed from those records.
 */
#include "levels/TestVertexOffsetScript.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz::game {
namespace {

Mesh* OwnMesh(const Component& c) {
    auto* filter = c.GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh().get() : nullptr;
}

}  // namespace

void TestVertexOffsetScript::Start() {
    Mesh* mesh = OwnMesh(*this);
    if (!mesh) return;
    vertexList.clear();
    for (const Vector3& v : mesh->vertices()) {
        AnimatedVertex a;
        // The integer draw excludes its upper bound, so a draw of 37 gives 3.7 and the largest,
        // 99, gives 9.9.
        a.phase = static_cast<float>(Random::Range(0, 100)) * 0.1f;
        a.scale = static_cast<float>(Random::Range(0, 100)) * 0.1f;
        a.initialPosition = v;
        vertexList.push_back(a);
    }
}

void TestVertexOffsetScript::Update() {
    Mesh* mesh = OwnMesh(*this);
    if (!mesh || vertexList.empty()) return;
    std::vector<Vector3> vertices;
    vertices.reserve(vertexList.size());
    const float dt = Time::deltaTime();
    for (AnimatedVertex& a : vertexList) {
        // Working from the recorded position rather than the mesh's current one keeps the offsets
        // from adding up frame after frame.
        Vector3 p = a.initialPosition;
        p.z += 0.1f * a.Update(dt);
        vertices.push_back(p);
    }
    mesh->SetVertices(std::move(vertices));
}

}  // namespace vz::game
