/*
 * Groups vertices that round to the same whole-unit cell and gives each group one random vertical
 * offset. BuildNetworkForMesh must run first, since it fills the indexMap through which SlotOf
 * resolves the vertex numbers passed to the lookups. The shared lists only grow, so slots handed
 * out earlier keep their meaning.
 */
#include "levels/VertexNetwork.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"

namespace vz::game::Rudaduv {

const std::vector<int>& VertexNetwork::BuildNetworkForMesh(const Mesh& mesh) {
    const std::vector<Vector3>& verts = mesh.vertices();
    indexMap.assign(verts.size(), 0);
    for (size_t i = 0; i < verts.size(); ++i) indexMap[i] = IndexForPosition(verts[i]);
    return indexMap;
}

int VertexNetwork::IndexForPosition(Vector3 p) {
    // nearbyint rounds halfway values to the even neighbour.
    auto cell = [](float v) { return std::nearbyint(v); };
    for (size_t i = 0; i < sharedPositions.size(); ++i) {
        const Vector3& q = sharedPositions[i];
        // Only the comparison is rounded; the slot stores the first position as given. After (0.4,
        // 0, 0), the point (-0.3, 0, 0) gets the same slot, and PositionForIndex returns 0.4 for
        // both.
        if (cell(q.x) == cell(p.x) && cell(q.y) == cell(p.y) && cell(q.z) == cell(p.z)) return static_cast<int>(i);
    }
    sharedPositions.push_back(p);
    // Pushed together with the position, because one slot number indexes both lists.
    vertOffsets.push_back({0.0f, static_cast<float>(Random::Range(0, 100)) * 0.001f, 0.0f});
    return static_cast<int>(sharedPositions.size()) - 1;
}

int VertexNetwork::SlotOf(int vertex) const {
    if (vertex < 0 || static_cast<size_t>(vertex) >= indexMap.size()) {
        Log::Warning("Vertex network has no vertex {}", vertex);
        return -1;
    }
    const int slot = indexMap[static_cast<size_t>(vertex)];
    // The lists are public and can be changed from outside, so the slot is checked against both
    // before use.
    return slot >= 0 && static_cast<size_t>(slot) < sharedPositions.size() && static_cast<size_t>(slot) < vertOffsets.size()
               ? slot
               : -1;
}

Vector3 VertexNetwork::PositionForIndex(int vertex) const {
    const int slot = SlotOf(vertex);
    return slot < 0 ? Vector3{} : sharedPositions[static_cast<size_t>(slot)];
}

Vector3 VertexNetwork::OffsetForIndex(int vertex) const {
    const int slot = SlotOf(vertex);
    return slot < 0 ? Vector3{} : vertOffsets[static_cast<size_t>(slot)];
}

}  // namespace vz::game::Rudaduv
