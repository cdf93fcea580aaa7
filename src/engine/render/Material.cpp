/*
 * Values are stored by integer property id in a sheet, and reads go from that sheet to the
 * shader's default and then to zero. The constructor and SetShader replace a null shader with the
 * error shader, which is why the other methods use shader_ without checking it.
 */
#include "engine/render/Material.h"

namespace vz {

int Material::ColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}

int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

// name_ reads through shader_, so shader_ must stay declared first in the class: members are
// initialised in declaration order.
Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::errorShader()), name_(shader_->name()) {}

// The stored values and the name stay as they were, so only the fallback defaults change with the
// shader.
void Material::SetShader(const Shader* shader) { shader_ = shader ? shader : Shader::errorShader(); }

void Material::SetFloat(int id, float value) {
    if (!shader_->HasProperty(id)) detail::WarnMissingProperty(shader_, id, "Material '" + name_ + "'");
    values_.SetVector(id, ShaderPropertyType::Float, {value, 0, 0, 0});
}

void Material::SetColor(int id, Color c) {
    if (!shader_->HasProperty(id)) detail::WarnMissingProperty(shader_, id, "Material '" + name_ + "'");
    values_.SetVector(id, ShaderPropertyType::Color, {c.r, c.g, c.b, c.a});
}

void Material::SetTexture(int id, std::shared_ptr<Texture> texture) {
    if (!shader_->HasProperty(id)) detail::WarnMissingProperty(shader_, id, "Material '" + name_ + "'");
    values_.SetTexture(id, std::move(texture));
}

Vector4 Material::Lookup(int id) const {
    if (const auto* v = values_.Find(id)) return v->value;
    if (const auto* p = shader_->FindProperty(id)) return p->defaultValue;
    detail::WarnMissingProperty(shader_, id, "Material '" + name_ + "'");
    return {};
}

float Material::GetFloat(int id) const { return Lookup(id).x; }

Color Material::GetColor(int id) const {
    Vector4 v = Lookup(id);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    // A stored null texture is returned as it is, without a warning.
    if (const auto* v = values_.Find(id)) return v->texture;
    if (!shader_->HasProperty(id)) detail::WarnMissingProperty(shader_, id, "Material '" + name_ + "'");
    return nullptr;
}

}  // namespace vz
