/*
 * Collects the meshes under the object with their world matrices, merges them into one new mesh
 * and gives that to the object's own filter.
 */
#include "levels/CombineMeshesScript.h"

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void CombineMeshesScript::Start() {
    auto* own = GetComponent<MeshFilter>();
    if (!own) {
        Log::Error("{}: nothing to combine into without a mesh filter", gameObject()->name());
        return;
    }
    // Owns the source meshes while the parts refer to them by raw pointer.
    std::vector<std::shared_ptr<Mesh>> keep;
    std::vector<CombineInstance> parts;
    for (MeshFilter* filter : gameObject()->GetComponentsInChildren<MeshFilter>()) {
        if (filter->sharedMesh()) {
            keep.push_back(filter->sharedMesh());
            parts.push_back({keep.back().get(), filter->transform()->localToWorldMatrix()});
        }
        // The search covers the object itself, so it is switched off here too; the last line
        // switches it back on while the children stay off.
        filter->gameObject()->SetActive(false);
    }
    auto combined = std::make_shared<Mesh>();
    combined->CombineMeshes(parts, true);
    own->SetMesh(std::move(combined));
    gameObject()->SetActive(true);
}

}  // namespace vz::game
