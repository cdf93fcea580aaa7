/*
 * Keeps a process-wide list of renderers, works out which material drawing uses, and stores the
 * property block. The constructor appends to the list, the destructor blanks its slot, and all()
 * compacts the list when it is next asked for. Visibility is a frame stamp that MarkDrawn writes
 * and isVisible compares with the current frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/PropertySheet.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz {
namespace {

// Every renderer in creation order. A destroyed one leaves a gap that the next look at the list
// closes, so tearing down a scene of thousands of renderers costs one pass, not one per renderer.
struct RendererRegistry {
    std::vector<Renderer*> list;
    size_t gaps = 0;
};

RendererRegistry& Registry() {
    static RendererRegistry registry;
    return registry;
}

}  // namespace

Renderer::Renderer() {
    RendererRegistry& r = Registry();
    registrySlot_ = r.list.size();
    r.list.push_back(this);
}

Renderer::~Renderer() {
    RendererRegistry& r = Registry();
    if (registrySlot_ < r.list.size() && r.list[registrySlot_] == this) {
        r.list[registrySlot_] = nullptr;
        ++r.gaps;
    }
}

// The reference is to the live list: creating a renderer while walking it may reallocate the
// storage, and destroying one leaves a null in it until the next call.
const std::vector<Renderer*>& Renderer::all() {
    RendererRegistry& r = Registry();
    if (r.gaps > 0) {
        size_t kept = 0;
        for (Renderer* renderer : r.list)
            if (renderer) {
                // Survivors slide down in order and learn their new slot, which the destructor
                // looks up; with slots A, null, C, the last moves from 2 to 1.
                renderer->registrySlot_ = kept;
                r.list[kept++] = renderer;
            }
        r.list.resize(kept);
        r.gaps = 0;
    }
    return r.list;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material* Renderer::material() {
    if (!ownMaterial_) {
        const Material* source = drawMaterial();
        material_ = std::make_shared<Material>(*source);
        material_->SetName(source->name() + " (Instance)");
        ownMaterial_ = true;
    }
    return material_.get();
}

// Properties the shader lacks are warned about but stay in the block. The check uses the material
// of this moment and does not run again when the material changes.
void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    const Shader* shader = drawMaterial()->shader();
    for (const auto& v : block_.values().values())
        if (!shader->HasProperty(v.id))
            detail::WarnMissingProperty(shader, v.id,
                                        "Property block on '" + (gameObject() ? name() : std::string("?")) + "'");
}

// The stamp is one frame ahead, so 0 can mean never drawn: drawn in frame 10 it holds 11, which
// passes in frames 10 and 11 and fails in 12.
bool Renderer::isVisible() const { return drawnFrame_ != 0 && drawnFrame_ >= Time::frameCount(); }

void Renderer::MarkDrawn() { drawnFrame_ = Time::frameCount() + 1; }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), {}); }

const Material* Renderer::drawMaterial() const {
    return material_ ? material_.get() : DefaultMaterial().get();
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return detail::DefaultMaterial("Unlit/VertexColor"); }

}  // namespace vz
