#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace vz {

// Draws the mesh of the MeshFilter on the same object with the renderer's material.
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void CollectDraws(detail::DrawCollector& out) override;

protected:
    std::shared_ptr<Material> DefaultMaterial() const override;

private:
    MeshFilter* Filter() const;
    mutable Handle<MeshFilter> filter_;
};

}  // namespace vz
