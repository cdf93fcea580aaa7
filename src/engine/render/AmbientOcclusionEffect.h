#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace vz {

// The screen-space ambient-occlusion effect as a component, usually on the main camera's object:
// while it is enabled the scene's ambient occlusion is on, and disabling or removing it turns it off.
class AmbientOcclusionEffect : public Component {
public:
    void OnEnable() override { RenderSettings::ambientOcclusion().enabled = true; }
    void OnDisable() override { RenderSettings::ambientOcclusion().enabled = false; }
};

}  // namespace vz
