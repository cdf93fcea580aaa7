#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/detail/DefaultMaterials.h"
#include "engine/render/detail/PropertySheet.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz {
namespace {

std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> all;
    return all;
}

}  // namespace

Renderer::Renderer() { Registry().push_back(this); }

Renderer::~Renderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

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

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    block_ = block;
    const Shader* shader = drawMaterial()->shader();
    for (const auto& v : block_.values().values())
        if (!shader->HasProperty(v.id))
            detail::WarnMissingProperty(shader, v.id,
                                        "Property block on '" + (gameObject() ? name() : std::string("?")) + "'");
}

bool Renderer::isVisible() const { return drawnFrame_ != 0 && drawnFrame_ >= Time::frameCount(); }

void Renderer::MarkDrawn() { drawnFrame_ = Time::frameCount() + 1; }

Bounds Renderer::bounds() const { return Bounds(transform()->position(), {}); }

const Material* Renderer::drawMaterial() const {
    return material_ ? material_.get() : DefaultMaterial().get();
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const { return detail::DefaultMaterial("Unlit/VertexColor"); }

}  // namespace vz
