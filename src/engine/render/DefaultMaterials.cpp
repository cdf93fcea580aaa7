/*
 * Hands out one shared material per shader name, created at the first request and kept until the
 * program ends. A caller that changes it changes it for the other users of that name too.
 */
#include "engine/render/detail/DefaultMaterials.h"

#include <map>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ParticleTexture.h"

namespace vz::detail {

std::shared_ptr<Material> DefaultMaterial(std::string_view shaderName) {
    // The transparent comparison lets find() take the string_view without building a string.
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    auto it = materials.find(shaderName);
    if (it != materials.end()) return it->second;
    auto m = std::make_shared<Material>(Shader::Find(shaderName));
    m->SetName("Default " + std::string(shaderName));
    if (shaderName.starts_with("Particles/")) m->SetMainTexture(ParticleTexture());
    materials.emplace(std::string(shaderName), m);
    return m;
}

}  // namespace vz::detail
