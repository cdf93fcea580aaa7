#pragma once

#include <string>

namespace vz {
class Shader;
}

namespace vz::detail {

// Full GLSL 3.30 sources of a shader: the generated preamble (attributes, uniforms, property names,
// helpers) followed by the shader's own body and a main() that calls it.
std::string VertexSource(const Shader& shader);
std::string FragmentSource(const Shader& shader);

}  // namespace vz::detail
