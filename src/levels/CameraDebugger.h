#pragma once

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace vz::game {

// An editor-view aid for the tilted run camera: while its object is selected, a red ray of length
// kRayLength from (0, 0, -15) along the forward direction turned 20 degrees about x and -20 about
// y. It draws nothing in the running game.
class CameraDebugger : public Component {
public:
    static constexpr float kRayLength = 10.0f;
    static Ray DebugRay();
};

}  // namespace vz::game
