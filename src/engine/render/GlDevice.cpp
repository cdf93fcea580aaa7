/*
 * Draws batched geometry with OpenGL 3.3 into offscreen targets and copies the result to the
 * window or to memory. Init needs a current context and comes before everything else. A pass runs
 * BeginPass, Clear, Draw over a range of batches whose buffers Upload has filled, then
 * ApplyEffects, which darkens the colour by shadow and occlusion worked out from depth. Textures,
 * targets and shader programs are created on first use. GL names sit in slots kept by the
 * textures, and a generation number ties each slot to one device, so one left from an earlier
 * device is recognised and rebuilt.
 */
#include "engine/render/detail/GlDevice.h"

#include <epoxy/gl.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/DrawCollector.h"
#include "engine/render/detail/ShaderSource.h"

namespace vz::detail {
namespace {

// The one initialised device. Init refuses a second while this is set, and ReleaseGpuSlot reaches
// GL through it.
GlDevice* g_live = nullptr;
// Raised by each Init that gets past its checks, so the first device has generation 1 and no two
// share a number.
uint64_t g_generation = 0;

// One triangle that covers the viewport without a vertex buffer. Vertex numbers 0, 1 and 2 give p
// = (0,0), (2,0) and (0,2), so the corners are (-1,-1), (3,-1) and (-1,3), and v_UV runs from 0 to
// 1 over the visible part.
constexpr const char* kEffectVertex = R"(#version 330 core
out vec2 v_UV;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_UV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Works on camera-space positions rebuilt from the depth buffer. Its output multiplies the colour
// already drawn, so it needs no copy of the frame.
constexpr const char* kEffectFragment = R"(#version 330 core
in vec2 v_UV;
out vec4 fragColor;
uniform sampler2D u_Depth;
uniform vec2 u_TargetSize;
uniform vec4 u_Rect;
uniform mat4 u_Proj;
uniform mat4 u_InvProj;
uniform vec3 u_LightDirView;
uniform int u_ShadowSteps;
uniform int u_ShadowRays;
uniform float u_ShadowStrength;
uniform float u_ShadowDistance;
uniform float u_AoIntensity;
uniform float u_AoRadius;

float RawDepth(vec2 uv) { return texture(u_Depth, (u_Rect.xy + uv * u_Rect.zw) / u_TargetSize).r; }
vec3 ViewPos(vec2 uv, float d) {
    vec4 v = u_InvProj * vec4(uv * 2.0 - 1.0, d * 2.0 - 1.0, 1.0);
    return v.xyz / v.w;
}
float Noise(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }

void main() {
    float d = RawDepth(v_UV);
    if (d >= 1.0) { fragColor = vec4(1.0); return; }
    vec3 P = ViewPos(v_UV, d);
    float light = 1.0;
    if (u_ShadowSteps > 0) {
        vec3 toLight = -normalize(u_LightDirView);
        float stepLen = u_ShadowDistance / float(u_ShadowSteps);
        int rays = max(u_ShadowRays, 1);
        float shade = 0.0;
        for (int r = 0; r < rays; ++r) {
            float jitter = rays > 1 ? fract(Noise(gl_FragCoord.xy) + float(r) / float(rays)) : 0.5;
            for (int i = 0; i < u_ShadowSteps; ++i) {
                vec3 Q = P + toLight * stepLen * (float(i) + jitter);
                vec4 c = u_Proj * vec4(Q, 1.0);
                vec2 uv = c.xy / c.w * 0.5 + 0.5;
                if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) break;
                float sd = RawDepth(uv);
                if (sd >= 1.0) continue;
                float diff = ViewPos(uv, sd).z - Q.z;
                if (diff > 0.02 && diff < 1.5) {
                    // Soft shadows fade with the distance to what casts them.
                    shade += rays > 1 ? 1.0 - 0.6 * float(i) / float(u_ShadowSteps) : 1.0;
                    break;
                }
            }
        }
        light *= 1.0 - u_ShadowStrength * shade / float(rays);
    }
    if (u_AoIntensity > 0.0) {
        float occ = 0.0;
        float turn = Noise(gl_FragCoord.yx) * 0.785398;
        for (int k = 0; k < 8; ++k) {
            float a = float(k) * 0.785398 + turn;
            vec2 uv = v_UV + vec2(cos(a), sin(a)) * u_AoRadius / u_Rect.zw;
            float sd = RawDepth(clamp(uv, vec2(0.0), vec2(1.0)));
            if (sd >= 1.0) continue;
            float diff = ViewPos(uv, sd).z - P.z;
            occ += diff > 0.02 && diff < 2.0 ? clamp(diff * 2.0, 0.0, 1.0) : 0.0;
        }
        light *= 1.0 - u_AoIntensity * 0.6 * occ / 8.0;
    }
    fragColor = vec4(vec3(light), 1.0);
}
)";

// Returns 0 on failure, with the shader object already deleted and the driver's message in log,
// cut to what the 2048 byte buffer holds. A returned shader belongs to the caller.
GLuint Compile(GLenum type, const std::string& src, const std::string& name, std::string& log) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        GLsizei n = 0;
        glGetShaderInfoLog(s, sizeof(buf), &n, buf);
        log = name + (type == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + std::string(buf, n);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Returns 0 when a stage or the link fails, with the reason in log and no GL object left behind.
GLuint Link(const std::string& vs, const std::string& fs, const std::string& name, std::string& log) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, name, log);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, name, log);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Attached shaders are only marked here and go away with the program, so their names need not
    // be kept.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        GLsizei n = 0;
        glGetProgramInfoLog(p, sizeof(buf), &n, buf);
        log = name + " (link): " + std::string(buf, n);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// Fills the texture bound on the active unit, so the caller binds first. Storage of the same size
// and format is overwritten in place; otherwise it is allocated anew and the slot notes what it
// now holds.
void Upload2D(const Texture2D& t, GpuSlot& s) {
    GLenum internal = GL_RGBA8, format = GL_RGBA, type = GL_UNSIGNED_BYTE;
    switch (t.format()) {
        case TextureFormat::RGBA32: break;
        case TextureFormat::RGB24: internal = GL_RGB8, format = GL_RGB; break;
        case TextureFormat::RGB565: internal = GL_RGB565, format = GL_RGB, type = GL_UNSIGNED_SHORT_5_6_5; break;
        case TextureFormat::Alpha8: internal = GL_R8, format = GL_RED; break;
    }
    // Rows are read as tightly packed. An RGB24 row of 3 pixels is 9 bytes, and GL's default
    // alignment of 4 would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const void* data = t.rawData().data();
    // Adding 1 means no real format is tagged 0.
    const uint32_t tag = static_cast<uint32_t>(t.format()) + 1;
    if (s.width == t.width() && s.height == t.height() && s.format == tag) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), format, type, data);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal), t.width(), t.height(), 0, format, type, data);
        s.width = t.width();
        s.height = t.height();
        s.format = tag;
        // Single-channel textures read as white with that channel as alpha (glyph atlases).
        GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
        if (t.format() == TextureFormat::Alpha8) swizzle[0] = swizzle[1] = swizzle[2] = GL_ONE, swizzle[3] = GL_RED;
        // The swizzle is stored in the texture object, so it is set only with new storage. It is
        // set for every format, as a texture that held Alpha8 before would otherwise keep that
        // mapping.
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
}

// Also acts on the bound texture. The key joins filter and wrap, so filter value 1 with wrap value
// 1 gives 1 + 1 + 2 = 4, and an unchanged key skips the GL calls.
void ApplySampler(const Texture& t, GpuSlot& s) {
    uint32_t key = 1u + static_cast<uint32_t>(t.filterMode()) + 2u * static_cast<uint32_t>(t.wrapMode());
    if (s.sampler == key) return;
    s.sampler = key;
    GLint filter = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t.wrapMode() == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Uploads fill only level 0, while GL's default minifying filter expects mipmaps; left at
    // that, the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

// A linked program and its uniform locations. GL ignores writes to location -1, so a shader need
// not use every uniform.
struct GlDevice::Program {
    // 0 marks a shader that failed to build.
    GLuint id = 0;
    GLint viewProj = -1, time = -1, screen = -1, ambient = -1, lightCount = -1, lightDir = -1, lightColor = -1;
    // Effect program only.
    GLint depth = -1, targetSize = -1, rect = -1, proj = -1, invProj = -1, lightDirView = -1, shadowSteps = -1,
          shadowRays = -1, shadowStrength = -1, shadowDistance = -1, aoIntensity = -1, aoRadius = -1;
    // Draw takes blend and depth state from here, so a batch that fell back to the error program
    // gets the error shader's state as well. Null for the effect program.
    const Shader* shader = nullptr;
};

// Deletes the GL objects only if the live device made them. Names from an earlier device could by
// now stand for other objects, so such a slot is just emptied.
void ReleaseGpuSlot(GpuSlot& slot, GpuKind kind) {
    if (g_live && slot.generation == g_live->generation()) g_live->Release(slot, kind);
    slot = GpuSlot{};
}

GlDevice* GlDevice::live() { return g_live; }

GlDevice::GlDevice() = default;

// The context must still be current here. Textures and render targets are not deleted; their slots
// no longer match the generation of a later device.
GlDevice::~GlDevice() {
    if (!initialised_) return;
    for (auto& [shader, p] : programs_)
        if (p->id) glDeleteProgram(p->id);
    if (effect_ && effect_->id) glDeleteProgram(effect_->id);
    GLuint buffers[2] = {vbo_, ibo_};
    glDeleteBuffers(2, buffers);
    GLuint arrays[2] = {vao_, emptyVao_};
    glDeleteVertexArrays(2, arrays);
    if (g_live == this) g_live = nullptr;
}

// Creates no GL objects when it returns false.
bool GlDevice::Init(std::string& error) {
    if (g_live) {
        error = "another GL device is live";
        return false;
    }
    // libepoxy reports major * 10 + minor, so a 3.2 context is 32 and prints as 32 / 10 = 3 and 32
    // % 10 = 2.
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is needed, the context offers " + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10);
        return false;
    }
    generation_ = ++g_generation;
    glGenVertexArrays(1, &vao_);
    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The index buffer binding is stored in the bound vertex array, so the vertex array is bound
    // first.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Triangles show from both sides, whatever their winding.
    glDisable(GL_CULL_FACE);
    // Equal depth passes, so a later batch can draw over a surface at the same depth.
    glDepthFunc(GL_LEQUAL);
    initialised_ = true;
    g_live = this;
    // A failure here is not fatal: effect_ stays null and ApplyEffects returns at once.
    if (!BuildEffectProgram()) Log::Warning("Screen-space shadow and ambient-occlusion effects are unavailable");
    Log::Info("Renderer: {} | OpenGL {}", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

bool GlDevice::BuildEffectProgram() {
    std::string log;
    GLuint id = Link(kEffectVertex, kEffectFragment, "screen-space effects", log);
    if (!id) {
        Log::Error("Shader compile failed: {}", log);
        return false;
    }
    // Set only after a good link, so a non-null effect_ has a working program.
    effect_ = std::make_unique<Program>();
    Program& p = *effect_;
    p.id = id;
    p.depth = glGetUniformLocation(id, "u_Depth");
    p.targetSize = glGetUniformLocation(id, "u_TargetSize");
    p.rect = glGetUniformLocation(id, "u_Rect");
    p.proj = glGetUniformLocation(id, "u_Proj");
    p.invProj = glGetUniformLocation(id, "u_InvProj");
    p.lightDirView = glGetUniformLocation(id, "u_LightDirView");
    p.shadowSteps = glGetUniformLocation(id, "u_ShadowSteps");
    p.shadowRays = glGetUniformLocation(id, "u_ShadowRays");
    p.shadowStrength = glGetUniformLocation(id, "u_ShadowStrength");
    p.shadowDistance = glGetUniformLocation(id, "u_ShadowDistance");
    p.aoIntensity = glGetUniformLocation(id, "u_AoIntensity");
    p.aoRadius = glGetUniformLocation(id, "u_AoRadius");
    return true;
}

// Builds a shader's program on first use and caches it by the shader's address. A failed build
// stays in the map with id 0, so it is compiled and logged once, and later requests get the error
// program. The recursion goes one level deep, as the error shader is never redirected; if that
// fails too, the result has id 0 and Draw skips the batch.
GlDevice::Program& GlDevice::ProgramFor(const Shader* shader) {
    if (!shader) shader = Shader::errorShader();
    auto it = programs_.find(shader);
    if (it != programs_.end()) {
        // A shader that failed to build draws with the error shader's program.
        if (!it->second->id && shader != Shader::errorShader()) return ProgramFor(Shader::errorShader());
        return *it->second;
    }
    auto p = std::make_unique<Program>();
    p->shader = shader;
    std::string log;
    p->id = Link(VertexSource(*shader), FragmentSource(*shader), shader->name(), log);
    if (!p->id) {
        Log::Error("Shader compile failed, drawing with the error shader: {}", log);
    } else {
        GLuint id = p->id;
        p->viewProj = glGetUniformLocation(id, "u_ViewProj");
        p->time = glGetUniformLocation(id, "u_Time");
        p->screen = glGetUniformLocation(id, "u_ScreenParams");
        p->ambient = glGetUniformLocation(id, "u_Ambient");
        p->lightCount = glGetUniformLocation(id, "u_LightCount");
        p->lightDir = glGetUniformLocation(id, "u_LightDir");
        p->lightColor = glGetUniformLocation(id, "u_LightColor");
        // glUniform1i writes to the program in use, so it must be bound first. The sampler units
        // stay with the program and are set only here.
        glUseProgram(id);
        for (const auto& prop : shader->properties())
            if (prop.type == ShaderPropertyType::Texture)
                glUniform1i(glGetUniformLocation(id, prop.name.c_str()), prop.slot);
    }
    // The Program lives on the heap, so this reference holds after the move and when the map
    // grows.
    Program& ref = *p;
    programs_.emplace(shader, std::move(p));
    if (!ref.id && shader != Shader::errorShader()) return ProgramFor(Shader::errorShader());
    return ref;
}

// Logs at most 8 errors in the whole run, but still empties GL's error flags each time, so an old
// error is not blamed on a later place.
void GlDevice::CheckErrors(const char* where) {
    static int reported = 0;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        if (reported < 8) {
            ++reported;
            Log::Error("OpenGL error {:#x} in {}", e, where);
        }
}

// Leaves the texture bound on the active unit with its sampler state set. Pixels are sent only
// when the content version differs from the one last uploaded.
uint32_t GlDevice::EnsureTexture(const Texture& t) {
    GpuSlot& s = t.gpuSlot();
    if (t.isRenderTexture()) {
        EnsureTarget(static_cast<const RenderTexture&>(t));
        glBindTexture(GL_TEXTURE_2D, s.ids[0]);
        ApplySampler(t, s);
        return s.ids[0];
    }
    if (s.generation != generation_) {
        // The name in a slot from another device is dropped without deleting, as it is not this
        // device's to delete.
        s = GpuSlot{};
        s.generation = generation_;
        glGenTextures(1, &s.ids[0]);
    }
    glBindTexture(GL_TEXTURE_2D, s.ids[0]);
    if (s.version != t.contentVersion()) {
        Upload2D(static_cast<const Texture2D&>(t), s);
        s.version = t.contentVersion();
    }
    ApplySampler(t, s);
    return s.ids[0];
}

// Makes sure the target's GL objects exist in this device at its present size. A resize deletes
// and recreates them, so the old picture is lost. The slot's ids are the colour texture, the
// depth-stencil texture, the framebuffer with both and the framebuffer with colour alone, in that
// order.
void GlDevice::EnsureTarget(const RenderTexture& t) {
    GpuSlot& s = t.gpuSlot();
    if (s.generation == generation_ && s.width == t.width() && s.height == t.height()) return;
    if (s.generation == generation_) Release(s, GpuKind::RenderTarget);
    s = GpuSlot{};
    s.generation = generation_;
    s.width = t.width();
    s.height = t.height();
    GLuint tex[2];
    glGenTextures(2, tex);
    glBindTexture(GL_TEXTURE_2D, tex[0]);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampler(t, s);
    glBindTexture(GL_TEXTURE_2D, tex[1]);
    // Depth is a texture because the effects shader samples it. Format and type have to be the
    // packed 24 and 8 bit pair that fits the internal format.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, t.width(), t.height(), 0, GL_DEPTH_STENCIL,
                 GL_UNSIGNED_INT_24_8, nullptr);
    // Blending depths across an edge would invent surfaces that are not there, so lookups take the
    // nearest value.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLuint fbo[2];
    glGenFramebuffers(2, fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo[0]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex[0], 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, tex[1], 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // A second framebuffer without the depth lets the effects pass read depth while writing colour.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo[1]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex[0], 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("Render target {}x{} is incomplete (status {:#x})", t.width(), t.height(), status);
    s.ids[0] = tex[0];
    s.ids[1] = tex[1];
    s.ids[2] = fbo[0];
    s.ids[3] = fbo[1];
    s.version = t.contentVersion();
    // Fresh targets start cleared, so reading one before any camera drew gives black, not noise.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo[0]);
    // glClear obeys the scissor box and the depth mask, so both are opened to reach the whole
    // target.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClearDepth(1.0);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Only a render target uses all four ids, hence the kind. The slot is emptied afterwards, so
// deleted names are not used again.
void GlDevice::Release(GpuSlot& s, GpuKind kind) {
    if (s.generation != generation_) return;
    if (kind == GpuKind::RenderTarget) {
        GLuint fbo[2] = {s.ids[2], s.ids[3]};
        glDeleteFramebuffers(2, fbo);
        GLuint tex[2] = {s.ids[0], s.ids[1]};
        glDeleteTextures(2, tex);
    } else {
        GLuint tex = s.ids[0];
        glDeleteTextures(1, &tex);
    }
    s = GpuSlot{};
}

// Sets the scissor box without enabling it. Clear switches it on, since glClear ignores the
// viewport and would wipe the whole target. Draw overwrites the box for batches with a scissor of
// their own, so Clear belongs between BeginPass and Draw.
void GlDevice::BeginPass(const RenderTexture& target, int x, int y, int w, int h) {
    EnsureTarget(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpuSlot().ids[2]);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

void GlDevice::Clear(bool color, Color c, bool depth) {
    if (!color && !depth) return;
    glEnable(GL_SCISSOR_TEST);
    GLbitfield bits = 0;
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(c.r, c.g, c.b, c.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepth(1.0);
        // Depth and stencil share one packed texture and are cleared together.
        bits |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

// Sends all vertices and indices at once. Draw then reads batch ranges of the same GeometryBuffer,
// so this has to run before it and again whenever the geometry changes.
void GlDevice::Upload(const GeometryBuffer& g) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    size_t vbytes = g.vertices.size(), ibytes = g.indices.size() * sizeof(uint32_t);
    // Grow by doubling and refill with orphaning, so the driver never waits on last frame's data.
    if (vbytes > vboCapacity_) vboCapacity_ = std::max(vbytes, vboCapacity_ * 2);
    if (ibytes > iboCapacity_) iboCapacity_ = std::max(ibytes, iboCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboCapacity_), nullptr, GL_STREAM_DRAW);
    if (vbytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), g.vertices.data());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(iboCapacity_), nullptr, GL_STREAM_DRAW);
    if (ibytes) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), g.indices.data());
}

// Draws the batches from first up to but not including last, cut to the number there are. Program
// and matrix are set only when they change; blend, depth and scissor are set for each batch drawn.
void GlDevice::Draw(const GeometryBuffer& g, size_t first, size_t last, const PassUniforms& u, RenderStats& stats) {
    if (first >= last) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    static const Matrix4x4 kIdentity;
    const Program* current = nullptr;
    bool currentClip = false;
    int enabledProps = -1;
    for (size_t i = first; i < last && i < g.batches.size(); ++i) {
        const DrawBatch& b = g.batches[i];
        if (!b.indexCount) continue;
        const Shader* shader = b.shader ? b.shader : Shader::errorShader();
        Program& p = ProgramFor(shader);
        if (!p.id) continue;
        if (&p != current) {
            glUseProgram(p.id);
            // Uniforms belong to a program, so they are sent again at each switch. At time 10 the
            // shader gets (0.5, 10, 20, 30).
            glUniform4f(p.time, u.time / 20.0f, u.time, u.time * 2.0f, u.time * 3.0f);
            glUniform4f(p.screen, u.targetWidth, u.targetHeight, 1.0f / u.targetWidth, 1.0f / u.targetHeight);
            glUniform3f(p.ambient, u.ambient.x, u.ambient.y, u.ambient.z);
            glUniform1i(p.lightCount, u.lightCount);
            if (u.lightCount > 0) {
                // Hands over the array as plain floats, which relies on each element being three
                // floats with nothing in between.
                glUniform3fv(p.lightDir, u.lightCount, &u.lightDirection[0].x);
                glUniform3fv(p.lightColor, u.lightCount, &u.lightColor[0].x);
            }
            current = &p;
            currentClip = !b.clipSpace;  // forces the matrix below
        }
        if (currentClip != b.clipSpace) {
            // A clip-space batch already has its final positions, so kIdentity takes the place of
            // the camera matrix.
            glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, (b.clipSpace ? kIdentity : u.viewProjection).m.data());
            currentClip = b.clipSpace;
        }
        const Shader* s = p.shader;
        switch (s->blend()) {
            case BlendMode::Opaque: glDisable(GL_BLEND); break;
            case BlendMode::Alpha:
                glEnable(GL_BLEND);
                // Colour is src * a + dst * (1 - a). Alpha takes the source with factor 1 so that
                // coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where the colour
                // factors would give 0.5.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                // Adds the colour scaled by its alpha and leaves the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                break;
        }
        if (s->zTest()) glEnable(GL_DEPTH_TEST);
        else glDisable(GL_DEPTH_TEST);
        // This matters only with the depth test on, as GL writes no depth while the test is
        // disabled.
        glDepthMask(s->zWrite() ? GL_TRUE : GL_FALSE);
        if (b.scissor) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(b.scissorRect[0], b.scissorRect[1], b.scissorRect[2], b.scissorRect[3]);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The batch's textures are the shader's in unit order; a batch drawn with the error
        // program binds nothing it does not need.
        if (s == b.shader)
            for (int t = 0; t < s->textureCount(); ++t) {
                // EnsureTexture binds on the active unit, so the unit is picked first. White
                // stands in for a missing texture, as multiplying by it changes nothing.
                glActiveTexture(GL_TEXTURE0 + t);
                EnsureTexture(b.textures[t] ? *b.textures[t] : *Texture2D::whiteTexture());
            }
        glActiveTexture(GL_TEXTURE0);
        // Attributes start at the batch's own bytes, so its indices count from its own first
        // vertex and batches of different stride can share the buffer.
        const auto base = static_cast<uintptr_t>(b.vertexByteOffset);
        const auto stride = static_cast<GLsizei>(b.stride);
        auto at = [&](uintptr_t off) { return reinterpret_cast<const void*>(base + off); };
        glEnableVertexAttribArray(0);
        // The fixed part of a vertex: three floats at byte 0, four bytes at 12 scaled so that 255
        // reads as 1.0, two floats each at 16 and 24, and three floats at 32, ending at byte 44.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(16));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(24));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, at(32));
        // Extra data follows in groups of four floats, 16 bytes each. A stride 32 bytes longer
        // than kBaseVertexBytes gives 2 groups, on attributes 5 and 6.
        const int props = static_cast<int>((b.stride - kBaseVertexBytes) / 16);
        for (int k = 0; k < Shader::kMaxPackedFloats / 4; ++k) {
            if (k < props) {
                glEnableVertexAttribArray(5 + k);
                glVertexAttribPointer(5 + k, 4, GL_FLOAT, GL_FALSE, stride, at(kBaseVertexBytes + 16u * k));
            } else if (enabledProps != props) {
                // An attribute the batch lacks would still read with an earlier batch's layout, so
                // it is turned off and supplies a constant zero. The same group count as before
                // skips this; the start value of -1 makes the first batch do it.
                glDisableVertexAttribArray(5 + k);
                glVertexAttrib4f(5 + k, 0, 0, 0, 0);
            }
        }
        enabledProps = props;
        // With an index buffer bound the last argument is a byte offset, so an indexOffset of 6
        // becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(b.indexOffset * sizeof(uint32_t)));
        ++stats.drawCalls;
        stats.vertices += b.vertexCount;
        stats.triangles += b.indexCount / 3;
    }
    // Keeps the last batch's blending, scissor and depth mask from carrying over into what is
    // drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlDevice::ApplyEffects(const RenderTexture& target, int x, int y, int w, int h, const EffectUniforms& e,
                            RenderStats& stats) {
    if (!effect_ || (e.shadowSteps <= 0 && e.aoIntensity <= 0.0f)) return;
    EnsureTarget(target);
    const GpuSlot& s = target.gpuSlot();
    // Sampling a texture attached to the bound framebuffer is undefined in GL, hence the one with
    // colour alone.
    glBindFramebuffer(GL_FRAMEBUFFER, s.ids[3]);
    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // The result is target colour times shader output: 0.8 with an output of 0.5 becomes 0.4.
    // Pixels at the far depth get an output of 1 and stay as they are, and the target's alpha is
    // kept.
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    const Program& p = *effect_;
    glUseProgram(p.id);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.ids[1]);
    glUniform1i(p.depth, 0);
    glUniform2f(p.targetSize, static_cast<float>(target.width()), static_cast<float>(target.height()));
    // Lets the shader turn its 0 to 1 coordinates within the pass into coordinates of the whole
    // target. With a target 800 wide, x = 400 and w = 400, 0.5 maps to (400 + 0.5 * 400) / 800 =
    // 0.75.
    glUniform4f(p.rect, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
    glUniformMatrix4fv(p.proj, 1, GL_FALSE, e.projection.m.data());
    // The temporary inverse lives until the end of this call, by which time GL has copied it.
    glUniformMatrix4fv(p.invProj, 1, GL_FALSE, e.projection.inverse().m.data());
    glUniform3f(p.lightDirView, e.lightDirectionView.x, e.lightDirectionView.y, e.lightDirectionView.z);
    // Zero turns shadows off. Otherwise the shader walks from the surface towards the light in
    // this many steps over shadowDistance, so 16 steps over 4 units are 0.25 apart. A hit needs
    // the stored surface's view z to exceed the sample's by between 0.02 and 1.5.
    glUniform1i(p.shadowSteps, e.shadowSteps);
    // One ray samples at mid-step and gives hard shadows. More rays start at noise-shifted
    // offsets, and their hits fade with distance: one at step 8 of 16 counts 1 - 0.6 * 0.5 = 0.7.
    glUniform1i(p.shadowRays, e.shadowRays);
    glUniform1f(p.shadowStrength, e.shadowStrength);
    glUniform1f(p.shadowDistance, e.shadowDistance);
    // Eight depth samples on a ring are averaged. With intensity 1 and all eight fully occluded,
    // the light falls to 1 - 0.6 = 0.4.
    glUniform1f(p.aoIntensity, e.aoIntensity);
    // Measured in pixels, since the shader divides it by the size of the rectangle.
    glUniform1f(p.aoRadius, e.aoRadius);
    // The core profile needs a vertex array bound even when no attribute is read. The empty one
    // keeps the attributes enabled in vao_ out of this draw.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glBindVertexArray(vao_);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Puts back the framebuffer with depth, so that later draws into this target can be depth
    // tested.
    glBindFramebuffer(GL_FRAMEBUFFER, s.ids[2]);
}

std::vector<Color32> GlDevice::ReadPixels(const RenderTexture& target) {
    EnsureTarget(target);
    // The cast makes the product a size_t, so a large target does not overflow int.
    std::vector<Color32> out(static_cast<size_t>(target.width()) * target.height());
    glBindFramebuffer(GL_FRAMEBUFFER, target.gpuSlot().ids[2]);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL returns the bottom row first, so out[0] is the lower left pixel. The call waits for the
    // drawing to finish, and it relies on Color32 being four bytes in red, green, blue, alpha
    // order.
    glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return out;
}

void GlDevice::BlitToWindow(const RenderTexture& target, int width, int height) {
    EnsureTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.gpuSlot().ids[2]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor box would cut the blit as well.
    glDisable(GL_SCISSOR_TEST);
    // A window of another size gets the picture stretched, with nearest sampling.
    glBlitFramebuffer(0, 0, target.width(), target.height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The window's framebuffer stays bound for reading and drawing; the next BeginPass binds its
    // own target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Blocks until the GPU has carried out everything issued so far.
void GlDevice::Finish() { glFinish(); }

}  // namespace vz::detail
