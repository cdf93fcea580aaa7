/*
 * Builds the descriptions of the engine's own shaders: GLSL text for two stages, property
 * defaults, blend mode and queue. The texts define vert() and frag() instead of main() and use
 * names such as a_Position, _Color and fragColor without declaring them, so they compile only once
 * declarations and a main() are put around them. BuiltinShaderDescs pairs the texts through Make,
 * with several entries sharing one text, and then adjusts the depth flags of the sky and the UI. A
 * property's name has to match the identifier the GLSL reads.
 */
#include "engine/render/detail/BuiltinShaders.h"

namespace vz::detail {
namespace {

using P = ShaderDesc::Property;
constexpr auto kFloat = ShaderPropertyType::Float;
constexpr auto kColor = ShaderPropertyType::Color;
constexpr auto kTexture = ShaderPropertyType::Texture;

// The output v_Color must keep the name and type that the fragment text declares, or the two
// stages no longer link.
constexpr const char* kColorVert = R"(
out vec4 v_Color;
void vert() {
    gl_Position = vz_WorldToClip(a_Position);
    v_Color = a_Color * _Color;
}
)";
constexpr const char* kColorFrag = R"(
in vec4 v_Color;
void frag() { fragColor = v_Color; }
)";

// Shared by the textured, sprite, line, particle and UI shaders, so a changed output has to suit
// both kTexturedFrag and kFadingFrag.
constexpr const char* kTexturedVert = R"(
out vec4 v_Color;
out vec2 v_UV;
void vert() {
    gl_Position = vz_WorldToClip(a_Position);
    v_Color = a_Color * _Color;
    v_UV = a_UV;
}
)";
// Where no texture is set, DrawCollector binds the white one, which leaves just the tint in
// v_Color.
constexpr const char* kTexturedFrag = R"(
in vec4 v_Color;
in vec2 v_UV;
void frag() { fragColor = texture(_MainTex, v_UV) * v_Color; }
)";

// Transparent surfaces that the game fades as a whole ("_Alpha"), on top of their colour's alpha.
constexpr const char* kFadingFrag = R"(
in vec4 v_Color;
in vec2 v_UV;
void frag() {
    fragColor = texture(_MainTex, v_UV) * v_Color;
    fragColor.a *= clamp(_Alpha, 0.0, 1.0);
}
)";

// Light is worked out per vertex and interpolated over the triangle, so flat shading needs corners
// that are not shared between faces. Game/Bridge uses this stage too.
constexpr const char* kLitVert = R"(
out vec4 v_Color;
out vec3 v_Light;
void vert() {
    gl_Position = vz_WorldToClip(a_Position);
    v_Color = a_Color * _Color;
    v_Light = vz_Lighting(a_Normal);
}
)";
// At "_Contrast" 0 the colour gives way to a grey squeezed into a narrower range: a brightness of
// 0 becomes 0.15 and a brightness of 1 becomes 0.95.
constexpr const char* kLitFrag = R"(
in vec4 v_Color;
in vec3 v_Light;
// "_Contrast" below 1 fades towards grey, the building view's look of the scenery.
void frag() {
    vec3 c = v_Color.rgb * v_Light;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey * 0.8 + 0.15), c, clamp(_Contrast, 0.0, 1.0)), v_Color.a);
}
)";

// Stress runs green, yellow, red; the colour-blind palette runs blue, white, orange instead.
// Zero stress means "not shown": the piece keeps its own colour.
constexpr const char* kBridgeFrag = R"(
in vec4 v_Color;
in vec3 v_Light;
vec3 vz_StressColor(float s, bool colorBlind) {
    vec3 low = colorBlind ? vec3(0.16, 0.45, 0.95) : vec3(0.20, 0.80, 0.25);
    vec3 mid = colorBlind ? vec3(0.92, 0.92, 0.92) : vec3(1.00, 0.85, 0.10);
    vec3 high = colorBlind ? vec3(1.00, 0.55, 0.05) : vec3(0.95, 0.15, 0.10);
    return s < 0.5 ? mix(low, mid, s * 2.0) : mix(mid, high, s * 2.0 - 1.0);
}
void frag() {
    vec3 base = _Stress > 0.0 ? vz_StressColor(clamp(_Stress, 0.0, 1.0), _ColorBlind > 0.5) : v_Color.rgb;
    vec3 c = base * v_Light;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey * 0.8 + 0.15), c, clamp(_Contrast, 0.0, 1.0));
    c = mix(c, vec3(1.0), clamp(_Flash, 0.0, 1.0) * 0.7);
    fragColor = vec4(c, v_Color.a);
}
)";

// uv2.x is a wave phase per corner (0: a corner that stays still), uv2.y a shade per triangle (0 on
// the front face); uv.y runs over the depth from the front (0) to the back (1). "_Height" scales the
// waves and "_Contrast" the colour, both 0 while the player builds. "_MainTex" holds the water's
// ripple texture, which stays mid-grey and is not drawn.
constexpr const char* kWaterVert = R"(
out vec4 v_Color;
out vec2 v_UV;
out float v_Shade;
void vert() {
    vec3 p = a_Position;
    float moving = a_UV2.x > 0.0 ? 1.0 : 0.0;
    float wave = sin(u_Time.y * 2.2 + a_UV2.x * 63.0) * 0.08 + sin(p.x * 1.3 + u_Time.y * 1.1) * 0.04;
    p.y += wave * moving * _Height;
    gl_Position = vz_WorldToClip(p);
    v_Color = a_Color * _Color;
    v_UV = a_UV;
    v_Shade = a_UV2.y;
}
)";
// The front face is darkened to 0.8. Elsewhere shade 1 at the back with full contrast gives 0.95 +
// 0.15 + 0.1 = 1.2, while with "_Contrast" 0 the shade term drops out and just the depth term
// remains.
constexpr const char* kWaterFrag = R"(
in vec4 v_Color;
in vec2 v_UV;
in float v_Shade;
void frag() {
    vec3 c = v_Color.rgb;
    if (v_Shade > 0.0) c *= 0.95 + (v_Shade - 0.5) * 0.3 * _Contrast + v_UV.y * 0.1;
    else c *= 0.8;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey * 0.8 + 0.15), c, clamp(_Contrast, 0.0, 1.0));
    fragColor = vec4(c, v_Color.a);
}
)";

constexpr const char* kSkyVert = R"(
out vec2 v_UV;
void vert() {
    gl_Position = vz_WorldToClip(a_Position);
    v_UV = a_UV;
}
)";
// The gradient follows the mesh's uv, not the screen: v = 0 is the bottom colour and v = 1 the top
// one.
constexpr const char* kSkyFrag = R"(
in vec2 v_UV;
void frag() { fragColor = mix(_BottomColor, _TopColor, clamp(v_UV.y, 0.0, 1.0)); }
)";

constexpr const char* kErrorVert = R"(
void vert() { gl_Position = vz_WorldToClip(a_Position); }
)";
// Constant magenta that reads no colour, light or texture, which is why its entry below has an
// empty property list.
constexpr const char* kErrorFrag = R"(
void frag() { fragColor = vec4(1.0, 0.0, 1.0, 1.0); }
)";

ShaderDesc Make(const char* name, const char* vert, const char* frag, std::vector<P> props, BlendMode blend,
                int queue) {
    ShaderDesc d;
    d.name = name;
    d.vertex = vert;
    d.fragment = frag;
    d.properties = std::move(props);
    d.blend = blend;
    d.renderQueue = queue;
    // Blended surfaces leave the depth buffer alone, since writing to it would hide other
    // transparent surfaces that lie behind them but are drawn later.
    d.zWrite = blend == BlendMode::Opaque;
    return d;
}

}  // namespace

std::vector<ShaderDesc> BuiltinShaderDescs() {
    const Vector4 white{1, 1, 1, 1};
    // White is the neutral default: multiplied into the vertex colour it changes nothing.
    const P color{"_Color", kColor, white};
    const P mainTex{"_MainTex", kTexture, {}};
    std::vector<ShaderDesc> out;
    out.push_back(Make("Hidden/Error", kErrorVert, kErrorFrag, {}, BlendMode::Opaque, RenderQueue::Geometry));
    out.push_back(Make("Unlit/Color", kColorVert, kColorFrag, {color}, BlendMode::Opaque, RenderQueue::Geometry));
    out.push_back(Make("Unlit/VertexColor", kColorVert, kColorFrag, {color}, BlendMode::Opaque, RenderQueue::Geometry));
    out.push_back(Make("Unlit/Texture", kTexturedVert, kTexturedFrag, {color, mainTex}, BlendMode::Opaque,
                       RenderQueue::Geometry));
    // A Float default travels in the x component; DrawCollector copies just that one for a Float
    // and ignores the rest.
    const P alpha{"_Alpha", kFloat, {1, 0, 0, 0}};
    out.push_back(Make("Unlit/Transparent", kTexturedVert, kFadingFrag, {color, mainTex, alpha}, BlendMode::Alpha,
                       RenderQueue::Transparent));
    out.push_back(Make("Sprites/Default", kTexturedVert, kFadingFrag, {color, mainTex, alpha}, BlendMode::Alpha,
                       RenderQueue::Transparent));
    // The default of 1 shows the lit colour unchanged, so a material that sets nothing is not
    // greyed.
    out.push_back(Make("Lit/VertexColor", kLitVert, kLitFrag, {color, {"_Contrast", kFloat, {1, 0, 0, 0}}},
                       BlendMode::Opaque, RenderQueue::Geometry));
    // With these defaults a piece looks like Lit/VertexColor. A "_Stress" of 0.25 mixes the low
    // and middle colours half and half, 0.75 does so with the middle and high ones, and values
    // above 1 stay at the high one. "_Flash" at 1 moves the result 70% towards white.
    out.push_back(Make("Game/Bridge", kLitVert, kBridgeFrag,
                       {color, {"_Stress", kFloat, {0, 0, 0, 0}}, {"_Contrast", kFloat, {1, 0, 0, 0}},
                        {"_ColorBlind", kFloat, {0, 0, 0, 0}}, {"_Flash", kFloat, {0, 0, 0, 0}}},
                       BlendMode::Opaque, RenderQueue::Geometry));
    // Unlike the shared colour property, this "_Color" carries its own tint with an alpha of 0.8,
    // so water is see-through before a material sets anything.
    out.push_back(Make("Game/Water", kWaterVert, kWaterFrag,
                       {{"_Color", kColor, {0.22f, 0.5f, 0.78f, 0.8f}}, {"_Height", kFloat, {1, 0, 0, 0}},
                        {"_Contrast", kFloat, {1, 0, 0, 0}}, mainTex},
                       BlendMode::Alpha, RenderQueue::Transparent));
    // Held in a variable because Make has already switched depth writing on for the opaque blend,
    // and that must be undone before the entry is stored.
    auto sky = Make("Game/SkyGradient", kSkyVert, kSkyFrag,
                    {{"_TopColor", kColor, {0.45f, 0.68f, 0.95f, 1}}, {"_BottomColor", kColor, {0.92f, 0.95f, 1, 1}}},
                    BlendMode::Opaque, RenderQueue::Background);
    // The backdrop leaves the depth buffer alone so that nothing shades it as geometry.
    sky.zWrite = false;
    out.push_back(std::move(sky));
    // Lines and particles have no "_Alpha"; they fade through the alpha of "_Color", the vertices
    // or the texture.
    out.push_back(Make("Lines/Default", kTexturedVert, kTexturedFrag, {color, mainTex}, BlendMode::Alpha,
                       RenderQueue::Transparent));
    out.push_back(Make("Particles/Alpha", kTexturedVert, kTexturedFrag, {color, mainTex}, BlendMode::Alpha,
                       RenderQueue::Transparent));
    out.push_back(Make("Particles/Additive", kTexturedVert, kTexturedFrag, {color, mainTex}, BlendMode::Additive,
                       RenderQueue::Transparent));
    auto ui = Make("UI/Default", kTexturedVert, kTexturedFrag, {color, mainTex}, BlendMode::Alpha, RenderQueue::Overlay);
    // Without the depth test the interface is drawn over the scene whatever depth the scene left
    // behind.
    ui.zTest = false;
    out.push_back(std::move(ui));
    return out;
}

}  // namespace vz::detail
