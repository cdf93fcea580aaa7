#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace vz {

// The screen-space shadow effect as a component, usually on the main camera's object: while it is
// enabled the scene's shadow effect is on, and disabling or removing it turns the effect off. Its
// resolution and filter are the scene's shadow settings.
class ShadowEffect : public Component {
public:
    void OnEnable() override { RenderSettings::shadows().enabled = true; }
    void OnDisable() override { RenderSettings::shadows().enabled = false; }

    ShadowResolution resolution() const { return RenderSettings::shadows().resolution; }
    void SetResolution(ShadowResolution r) { RenderSettings::shadows().resolution = r; }
    ShadowFilter filter() const { return RenderSettings::shadows().filter; }
    void SetFilter(ShadowFilter f) { RenderSettings::shadows().filter = f; }
};

}  // namespace vz
