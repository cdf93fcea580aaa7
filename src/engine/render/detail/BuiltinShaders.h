#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Shader.h"

namespace vz::detail {

inline constexpr std::string_view kErrorShaderName = "Hidden/Error";

// The shaders every run has: unlit and lit colour, textures, sprites, lines, particles, the
// interface, the bridge material, water, the sky gradient and the magenta error shader.
std::vector<ShaderDesc> BuiltinShaderDescs();

}  // namespace vz::detail
