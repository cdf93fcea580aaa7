#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/detail/PropertySheet.h"

namespace vz {

class Texture;

// A shader with values for its named properties and a render queue. Renderers share a material
// through a shared_ptr, so a change here shows on every renderer that uses it; per-renderer
// differences belong in a MaterialPropertyBlock.
class Material {
public:
    // A null shader draws with the error shader.
    explicit Material(const Shader* shader);
    explicit Material(std::string_view shaderName) : Material(Shader::Find(shaderName)) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const Shader* shader() const { return shader_; }
    void SetShader(const Shader* shader);

    // "_Color" and "_MainTex", the properties most shaders have.
    Color color() const { return GetColor(ColorId()); }
    void SetColor(Color c) { SetColor(ColorId(), c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture(MainTexId(), std::move(t)); }

    // Values the shader does not declare are kept (another shader may read them) and logged once.
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        SetTexture(Shader::PropertyToID(name), std::move(texture));
    }
    // The set value, else the shader's default; a property neither has reads as zero (logged once).
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    // True when the shader declares the property.
    bool HasProperty(int id) const { return shader_->HasProperty(id); }
    bool HasProperty(std::string_view name) const { return shader_->HasProperty(name); }

    // The material's own queue, or the shader's when none was set (-1).
    int renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }
    void SetRenderQueue(int queue) { renderQueue_ = queue; }

    const detail::PropertySheet& values() const { return values_; }

    static int ColorId();
    static int MainTexId();

private:
    Vector4 Lookup(int id) const;

    const Shader* shader_;
    std::string name_;
    int renderQueue_ = -1;
    detail::PropertySheet values_;
};

}  // namespace vz
