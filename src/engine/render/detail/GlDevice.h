#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderStats.h"
#include "engine/render/detail/GpuSlot.h"

namespace vz {
class RenderTexture;
class Shader;
class Texture;
}  // namespace vz

namespace vz::detail {

struct GeometryBuffer;

struct PassUniforms {
    Matrix4x4 viewProjection;
    float time = 0.0f;
    float targetWidth = 1.0f;
    float targetHeight = 1.0f;
    Vector3 ambient;
    int lightCount = 0;
    Vector3 lightDirection[2];
    Vector3 lightColor[2];
};

struct EffectUniforms {
    Matrix4x4 projection;
    Vector3 lightDirectionView;  // the way the shadow light travels, in camera space
    int shadowSteps = 0;         // 0: no shadows
    int shadowRays = 2;          // 1: hard edges; more rays soften them
    float shadowStrength = 0.0f;
    float shadowDistance = 0.0f;
    float aoIntensity = 0.0f;  // 0: no ambient occlusion
    float aoRadius = 0.0f;     // pixels
};

// Everything that talks to OpenGL: programs, buffers, textures, render targets and draw calls.
// Exactly one lives while a GL context is current; resources made by an earlier device are
// recognised by their generation and made again.
class GlDevice {
public:
    static GlDevice* live();

    GlDevice();
    ~GlDevice();
    GlDevice(const GlDevice&) = delete;
    GlDevice& operator=(const GlDevice&) = delete;

    // Needs a current OpenGL 3.3 core context; false with a reason otherwise.
    bool Init(std::string& error);
    uint64_t generation() const { return generation_; }

    // Binds the target and sets the viewport (and the scissor the clears keep to).
    void BeginPass(const RenderTexture& target, int x, int y, int w, int h);
    void Clear(bool color, Color c, bool depth);
    void Upload(const GeometryBuffer& geometry);
    // Draws batches [first, last) of the uploaded geometry.
    void Draw(const GeometryBuffer& geometry, size_t first, size_t last, const PassUniforms& u, RenderStats& stats);
    // Darkens the current pass's pixels by the screen-space shadow and ambient occlusion.
    void ApplyEffects(const RenderTexture& target, int x, int y, int w, int h, const EffectUniforms& e,
                      RenderStats& stats);
    std::vector<Color32> ReadPixels(const RenderTexture& target);
    // Copies the target to the window's framebuffer at the given size.
    void BlitToWindow(const RenderTexture& target, int width, int height);
    void Finish();
    void Release(GpuSlot& slot, GpuKind kind);
    // Logs what GL reported since the last call (a few times at most: one fault repeats every frame).
    void CheckErrors(const char* where);

private:
    struct Program;
    Program& ProgramFor(const Shader* shader);
    uint32_t EnsureTexture(const Texture& t);
    void EnsureTarget(const RenderTexture& t);
    bool BuildEffectProgram();

    uint64_t generation_ = 0;
    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0, emptyVao_ = 0;
    size_t vboCapacity_ = 0, iboCapacity_ = 0;
    std::unordered_map<const Shader*, std::unique_ptr<Program>> programs_;
    std::unique_ptr<Program> effect_;
    bool initialised_ = false;
};

}  // namespace vz::detail
