/*
 * Keeps shader property values in a flat list searched by id: setting a known id overwrites its
 * entry in place, a new id is appended. A separate helper logs properties that a shader lacks.
 */
#include "engine/render/detail/PropertySheet.h"

#include <set>
#include <utility>

#include "engine/Log.h"

namespace vz::detail {

void PropertySheet::SetVector(int id, ShaderPropertyType type, Vector4 value) {
    for (auto& v : values_)
        if (v.id == id) {
            v.type = type;
            v.value = value;
            return;
        }
    values_.push_back({id, type, value, nullptr});
}

void PropertySheet::SetTexture(int id, std::shared_ptr<Texture> texture) {
    for (auto& v : values_)
        if (v.id == id) {
            v.type = ShaderPropertyType::Texture;
            v.texture = std::move(texture);
            return;
        }
    values_.push_back({id, ShaderPropertyType::Texture, {}, std::move(texture)});
}

void WarnMissingProperty(const Shader* shader, int id, std::string_view where) {
    static std::set<std::pair<const Shader*, int>> warned;
    // emplace reports false for a pair seen before, so a repeated draw logs once per shader and
    // id.
    if (!warned.emplace(shader, id).second) return;
    Log::Warning("{}: shader '{}' has no property '{}'; it keeps its default look", where,
                 shader ? shader->name() : std::string("<none>"), Shader::PropertyName(id));
}

}  // namespace vz::detail
