#pragma once

#include "engine/math/Color.h"

namespace vz {

enum class ShadowResolution { Low, Medium, High, VeryHigh };
// Hard edges, or edges softened by looking 2, 3 or 4 times with a little jitter (the percentage-
// closer filter sizes 2 x 2 to 4 x 4 map onto these).
enum class ShadowFilter { Hard, Soft2x2, Soft3x3, Soft4x4, Soft = Soft2x2 };

// The screen-space shadow: each pixel looks toward the shadow light through the depth buffer and
// darkens when something nearer the camera is in the way. Resolution sets how finely it looks.
struct ShadowSettings {
    bool enabled = false;
    ShadowResolution resolution = ShadowResolution::Medium;
    ShadowFilter filter = ShadowFilter::Soft;
    float strength = 0.45f;     // darkening of a fully shadowed pixel, 0..1
    float maxDistance = 4.0f;   // world units the search goes toward the light
};

// Screen-space ambient occlusion: darkens pixels next to nearer geometry (creases and edges).
struct AmbientOcclusionSettings {
    bool enabled = false;
    float intensity = 0.6f;  // 0..1
    float radius = 6.0f;     // pixels at 720 rows, scaled with the target height
};

// Scene-wide lighting and effect switches, read every frame.
class RenderSettings {
public:
    // Added to the lights in lit shaders (unused when no light is on).
    static Color ambientLight() { return ambient_; }
    static void SetAmbientLight(Color c) { ambient_ = c; }
    static ShadowSettings& shadows() { return shadows_; }
    static AmbientOcclusionSettings& ambientOcclusion() { return ao_; }
    static void Reset();

private:
    static inline Color ambient_{0.35f, 0.35f, 0.38f, 1.0f};
    static inline ShadowSettings shadows_{};
    static inline AmbientOcclusionSettings ao_{};
};

}  // namespace vz
