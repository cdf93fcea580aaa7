#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace vz {

// A directional light shining along its transform's forward axis. Lit shaders use the first two
// enabled lights; with none they draw unlit. The first light with shadows drives the screen-space
// shadow effect.
class Light : public Component {
public:
    static constexpr int kMaxLights = 2;

    Light();
    ~Light() override;

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float v) { intensity_ = v; }
    bool shadows() const { return shadows_; }
    void SetShadows(bool v) { shadows_ = v; }
    // The direction the light travels, in world space.
    Vector3 direction() const;

    // Enabled lights on active objects, in creation order, at most kMaxLights.
    static std::vector<Light*> activeLights();
    // A new object of this name carrying a light, turned to shine along `eulerAngles`.
    static Light* Create(std::string name, Vector3 eulerAngles);

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    bool shadows_ = false;
};

}  // namespace vz
