#pragma once

#include <memory>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/PropertySheet.h"

namespace vz {

class Texture;

// Values that override a shared material for one renderer without copying the material.
// Renderer::SetPropertyBlock copies the block, so one block can be filled and applied to many.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { values_.SetVector(id, ShaderPropertyType::Float, {value, 0, 0, 0}); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color c) { values_.SetVector(id, ShaderPropertyType::Color, {c.r, c.g, c.b, c.a}); }
    void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { values_.SetTexture(id, std::move(t)); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        SetTexture(Shader::PropertyToID(name), std::move(t));
    }
    // Zero (or black) for a value the block does not hold.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    bool Has(int id) const { return values_.Find(id) != nullptr; }
    bool Has(std::string_view name) const { return Has(Shader::PropertyToID(name)); }

    void Clear() { values_.Clear(); }
    bool isEmpty() const { return values_.empty(); }
    const detail::PropertySheet& values() const { return values_; }

private:
    detail::PropertySheet values_;
};

}  // namespace vz
