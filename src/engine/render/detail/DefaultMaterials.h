#pragma once

#include <memory>
#include <string_view>

namespace vz {
class Material;
}

namespace vz::detail {

// One shared material per built-in shader, for renderers that were given none.
std::shared_ptr<Material> DefaultMaterial(std::string_view shaderName);

}  // namespace vz::detail
