#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Writes a line to the log each time it is enabled, to see when a scene object wakes.
class OnEnableLog : public Component {
public:
    void OnEnable() override;
};

}  // namespace vz::game
