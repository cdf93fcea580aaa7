#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace vz {

enum class ShaderPropertyType { Float, Color, Texture };
enum class BlendMode { Opaque, Alpha, Additive };

// Lower queues draw first. From Transparent on, items are drawn back to front after the opaque pass
// and the screen-space effects.
namespace RenderQueue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
inline constexpr int FirstTransparent = 2501;
}  // namespace RenderQueue

// A named property a shader reads; materials and property blocks set its value.
struct ShaderProperty {
    std::string name;
    int id = 0;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Vector4 defaultValue;  // a float in x; a colour as r, g, b, a
    int slot = 0;          // float offset in the packed values, or the texture unit
};

// Everything a shader is made of. GLSL bodies are written against a generated preamble:
// - vertex: define `void vert()`; inputs a_Position (world space), a_Color, a_UV, a_UV2, a_Normal
//   (world space); helpers vz_WorldToClip(vec3) and vz_Lighting(vec3 normal).
// - fragment: define `void frag()` that writes `fragColor`; each texture property is a sampler2D
//   of the same name.
// Float and colour properties read by their names in both stages (e.g. `_Stress`, `_Color`).
// Uniforms: u_Time (t/20, t, 2t, 3t), u_ScreenParams (w, h, 1/w, 1/h).
struct ShaderDesc {
    struct Property {
        std::string name;
        ShaderPropertyType type = ShaderPropertyType::Float;
        Vector4 defaultValue;
    };
    std::string name;
    std::string vertex;
    std::string fragment;
    std::vector<Property> properties;
    BlendMode blend = BlendMode::Opaque;
    bool zWrite = true;
    bool zTest = true;
    int renderQueue = RenderQueue::Geometry;
};

// A registered shader. Shaders live for the whole run; materials point at them.
class Shader {
public:
    // At most this many floats of colour and float properties per shader (colours take four).
    static constexpr int kMaxPackedFloats = 16;
    static constexpr int kMaxTextures = 4;

    // The shader of that name; an unknown name is logged and gives the magenta error shader.
    static const Shader* Find(std::string_view name);
    // The shader of that name, or null.
    static const Shader* TryFind(std::string_view name);
    // Adds a shader; a name already taken keeps the first one (logged).
    static const Shader* Register(ShaderDesc desc);
    static const Shader* errorShader();

    // Stable id of a property name, the same for every shader.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& name() const { return desc_.name; }
    const ShaderDesc& desc() const { return desc_; }
    int renderQueue() const { return desc_.renderQueue; }
    BlendMode blend() const { return desc_.blend; }
    bool zWrite() const { return desc_.zWrite; }
    bool zTest() const { return desc_.zTest; }
    // Registration order; also orders draws so that equal shaders end up next to each other.
    uint32_t index() const { return index_; }

    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(int id) const;
    bool HasProperty(int id) const { return FindProperty(id) != nullptr; }
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }
    // Vec4s of packed float and colour values each vertex carries.
    int packedVec4Count() const { return packedVec4s_; }
    int textureCount() const { return textureCount_; }
    // Texture property ids in unit order.
    const std::vector<int>& textureIds() const { return textureIds_; }

    Shader(ShaderDesc desc, uint32_t index);

private:
    ShaderDesc desc_;
    uint32_t index_;
    std::vector<ShaderProperty> properties_;
    std::vector<int> textureIds_;
    int packedVec4s_ = 0;
    int textureCount_ = 0;
};

}  // namespace vz
