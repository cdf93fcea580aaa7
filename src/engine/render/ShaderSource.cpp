/*
 * Assembles the complete GLSL text of a shader's two stages by wrapping its own bodies in
 * generated declarations and a main function. Packed property values enter as per-vertex vec4
 * attributes, and the vertex main hands them on as flat outputs. Each stage maps the property
 * names onto its own copy of those vectors, so one name works in both.
 */
#include "engine/render/detail/ShaderSource.h"

#include <string_view>

#include "engine/render/Shader.h"

namespace vz::detail {
namespace {

// The light arrays hold two entries, so u_LightCount must not exceed 2. With no lights the result
// is plain white, leaving colours unchanged, and a zero-length normal is replaced because
// normalizing it would divide by zero.
constexpr std::string_view kCommonUniforms = R"(uniform mat4 u_ViewProj;
uniform vec4 u_Time;
uniform vec4 u_ScreenParams;
uniform vec3 u_Ambient;
uniform int u_LightCount;
uniform vec3 u_LightDir[2];
uniform vec3 u_LightColor[2];
vec3 vz_Lighting(vec3 n) {
    if (u_LightCount == 0) return vec3(1.0);
    vec3 c = u_Ambient;
    vec3 nn = length(n) > 0.0 ? normalize(n) : vec3(0.0, 0.0, -1.0);
    for (int i = 0; i < u_LightCount; ++i) c += u_LightColor[i] * max(dot(nn, -u_LightDir[i]), 0.0);
    return c;
}
)";

// "#define _Stress a_Props1.x" for each packed value, against the given vec4 array prefix.
std::string PropertyDefines(const Shader& shader, std::string_view prefix) {
    // A float in slot 6 becomes a_Props1.z, from 6 / 4 = 1 and 6 % 4 = 2. A colour gets no
    // component and names the whole vec4, so its slot has to be a multiple of 4.
    static constexpr char kComp[4] = {'x', 'y', 'z', 'w'};
    std::string out;
    for (const auto& p : shader.properties()) {
        if (p.type == ShaderPropertyType::Texture) continue;
        out += "#define " + p.name + " " + std::string(prefix) + std::to_string(p.slot / 4);
        if (p.type == ShaderPropertyType::Float) {
            out += '.';
            out += kComp[p.slot % 4];
        }
        out += '\n';
    }
    return out;
}

}  // namespace

std::string VertexSource(const Shader& shader) {
    const int k = shader.packedVec4Count();
    std::string s = "#version 330 core\n";
    s += "layout(location = 0) in vec3 a_Position;\n"
         "layout(location = 1) in vec4 a_Color;\n"
         "layout(location = 2) in vec2 a_UV;\n"
         "layout(location = 3) in vec2 a_UV2;\n"
         "layout(location = 4) in vec3 a_Normal;\n";
    // Locations 0 to 4 belong to the fixed attributes above, so packed values start at 5. They are
    // flat because they are constants of a draw piece, not something to interpolate.
    for (int i = 0; i < k; ++i) {
        s += "layout(location = " + std::to_string(5 + i) + ") in vec4 a_Props" + std::to_string(i) + ";\n";
        s += "flat out vec4 v_Props" + std::to_string(i) + ";\n";
    }
    s += kCommonUniforms;
    s += "vec4 vz_WorldToClip(vec3 p) { return u_ViewProj * vec4(p, 1.0); }\n";
    // Defines act only on the text after them, so placing them here keeps property names from
    // altering the common code.
    s += PropertyDefines(shader, "a_Props");
    // Restarts line numbering, so compile errors count from the start of the shader's own body.
    s += "#line 1\n";
    s += shader.desc().vertex;
    s += "\nvoid main() {\n";
    for (int i = 0; i < k; ++i) s += "    v_Props" + std::to_string(i) + " = a_Props" + std::to_string(i) + ";\n";
    s += "    vert();\n}\n";
    return s;
}

std::string FragmentSource(const Shader& shader) {
    const int k = shader.packedVec4Count();
    std::string s = "#version 330 core\n";
    for (int i = 0; i < k; ++i) s += "flat in vec4 v_Props" + std::to_string(i) + ";\n";
    // Textures get no define; the sampler itself carries the property name.
    for (const auto& p : shader.properties())
        if (p.type == ShaderPropertyType::Texture) s += "uniform sampler2D " + p.name + ";\n";
    s += "layout(location = 0) out vec4 fragColor;\n";
    s += kCommonUniforms;
    s += PropertyDefines(shader, "v_Props");
    s += "#line 1\n";
    s += shader.desc().fragment;
    s += "\nvoid main() { frag(); }\n";
    return s;
}

}  // namespace vz::detail
