#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vz {
class RenderTexture;
}  // namespace vz

namespace vz::game {

// A camera's copy step for the ambient-occlusion effect: under deferred shading it would keep the
// render target the camera drew into and copy each finished image there. Our renderer draws
// forward only and applies its effects itself, so no target is ever kept and the image goes on
// unchanged; the sky backdrop still switches this component with the ambient-occlusion setting.
class CopyToScreenRT : public Component {
public:
    // The target kept after the camera rendered; stays none with the forward renderer.
    std::shared_ptr<RenderTexture> activeRT;
};

}  // namespace vz::game
