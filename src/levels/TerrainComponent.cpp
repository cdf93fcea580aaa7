/*
 * Stretches a terrain piece by moving the bottom row of its mesh vertices and takes the colliders
 * along. Start makes the one-time height change unless it is flagged as done, then mirrors the
 * piece; later changes go through the shift methods, which move by a difference instead of to a
 * height. Only direct children with the terrain tag are stretched, so other parts keep their
 * shape.
 */
#include "levels/TerrainComponent.h"

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "levels/CollidersLayout.h"
#include "levels/VertexHelper.h"

namespace vz::game {
namespace {

using Rudaduv::VertexHelper;

// The extender reaches far below the screen, so its mesh must never be culled for its bounds.
constexpr float kExtenderHalfHeight = 1000.0f;

}  // namespace

// Clears the flag, so whoever wants to skip the height change must set it after Awake and before
// Start.
void TerrainComponent::Awake() { heightChanged = false; }

std::vector<GameObject*> TerrainComponent::TerrainMeshChildren() const {
    std::vector<GameObject*> children;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (child->CompareTag("Terrain")) children.push_back(child);
    }
    return children;
}

void TerrainComponent::Start() {
    if (!heightChanged) {
        for (GameObject* child : TerrainMeshChildren()) lowestAtRest = VertexHelper::GetLowestVertexY(child);
        // Taking off the piece's own y turns the resting height into a local one: with a lowest
        // vertex at -10 and the piece at y = 3, the bottom row goes to -13, which is -10 in the
        // world again.
        ChangeExtenderHeight(lowestAtRest - transform()->position().y);
        heightChanged = true;
    }
    if (flip) {
        // Replaces the whole local scale instead of changing one sign, so a scale given to the
        // piece earlier does not survive.
        transform()->SetLocalScale({-1.0f, 1.0f, 1.0f});
        for (const Handle<GameObject>& part : excludeObjectsFromFlip) {
            if (!part) continue;
            Transform* pt = part->transform();
            Vector3 s = pt->localScale();
            // The two negative x scales, the piece's and the part's, cancel out and restore the
            // part's handedness.
            pt->SetLocalScale({-s.x, s.y, s.z});
            Vector3 e = pt->localEulerAngles();
            pt->SetLocalEulerAngles({e.x, e.y + 180.0f, e.z});
        }
    }
}

void TerrainComponent::OnDestroy() {
    if (terrainExtenderObject) Destroy(terrainExtenderObject.get());
}

void TerrainComponent::ChangeExtenderHeight(float value) {
    for (GameObject* child : TerrainMeshChildren()) {
        VertexHelper::MoveBottomRowOfVerticesToHeightValue(child, value);
        if (Mesh* mesh = VertexHelper::MeshOf(child)) {
            // Only the vertical half-size is replaced; the centre and the other extents stay, so
            // culling to the sides still follows the mesh.
            Bounds b = mesh->bounds();
            b.extents.y = kExtenderHalfHeight;
            mesh->SetBounds(b);
        }
    }
    if (auto* colliders = GetComponentInChildren<CollidersLayout>(true)) colliders->SetHeightAbsolute(value);
}

void TerrainComponent::ShiftExtenderHeightBy(float value) {
    if (value == 0.0f) return;
    for (GameObject* child : TerrainMeshChildren()) VertexHelper::MoveBottomRowOfVerticesByValue(child, value);
    if (auto* colliders = GetComponentInChildren<CollidersLayout>(true)) colliders->SetHeight(value);
}

void TerrainComponent::ShiftHeightAndRebuild(float value) {
    // The field keeps the running total, while the meshes move by the difference alone: from 2, a
    // value of 1.5 gives 3.5 and shifts the bottom row by 1.5.
    height += value;
    ShiftExtenderHeightBy(value);
}

}  // namespace vz::game
