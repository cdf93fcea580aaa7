#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"

namespace vz {

namespace detail {
class DrawCollector;
}

// Base of every component that draws: a material (shared, or this renderer's own copy), an
// optional property block, and the sorting layer and order transparent drawing follows.
// Renderers are drawn by every enabled camera whose culling mask holds the object's layer.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The material as shared with other renderers (null: the renderer's default material).
    const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: copied from the shared one on first use, so changing it changes
    // no other renderer.
    Material* material();

    // Copies the block's values; they win over the material's. An empty block removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Drawn by some camera this frame or the one before.
    bool isVisible() const;
    // World-space box around what this renderer draws.
    virtual Bounds bounds() const;

    // Engine use: adds what this renderer draws for one camera.
    virtual void CollectDraws(detail::DrawCollector& out) = 0;
    void MarkDrawn();
    // The material drawing uses: the set one, else the default.
    const Material* drawMaterial() const;
    const MaterialPropertyBlock* drawBlock() const { return block_.isEmpty() ? nullptr : &block_; }
    // Every renderer that exists, in creation order.
    static const std::vector<Renderer*>& all();

protected:
    // The material of a renderer that was given none; it must outlive the renderer (a shared default).
    virtual std::shared_ptr<Material> DefaultMaterial() const;

private:
    // This renderer's place in the list of all renderers.
    size_t registrySlot_ = 0;
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;
    MaterialPropertyBlock block_;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    uint64_t drawnFrame_ = 0;
};

}  // namespace vz
