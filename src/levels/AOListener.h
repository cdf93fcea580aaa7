#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Keeps the ambient-occlusion effect on its own object in step with the player's setting: the
// stored one when it starts, then every "ChangeAOState" the options panel broadcasts.
class AOListener : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    // Enables or disables the AmbientOcclusionEffect on this object; nothing without one.
    void AOChanged(bool value);
};

}  // namespace vz::game
