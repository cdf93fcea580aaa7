/*
 * Finds the MeshFilter when needed and submits its shared mesh with the object's matrix, material
 * and property block. The bounds take the same route and fall back to the base renderer's without
 * a mesh.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/detail/BoundsMath.h"
#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/scene/GameObject.h"

namespace vz {

MeshFilter* MeshRenderer::Filter() const {
    // An empty handle is looked up again on each call, so a filter added later is found.
    if (MeshFilter* f = filter_.get()) return f;
    filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = Filter();
    if (!f || !f->sharedMesh()) return Renderer::bounds();
    return detail::TransformBounds(f->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(detail::DrawCollector& out) {
    MeshFilter* f = Filter();
    if (!f) return;
    const Mesh* mesh = f->sharedMesh().get();
    // Testing for no triangles first skips validation, and its logging, for empty meshes.
    if (!mesh || mesh->triangles().empty() || !mesh->isDrawable()) return;
    out.AddMesh(*this, *mesh, transform()->localToWorldMatrix(), drawMaterial(), drawBlock());
}

std::shared_ptr<Material> MeshRenderer::DefaultMaterial() const { return detail::DefaultMaterial("Lit/VertexColor"); }

}  // namespace vz
