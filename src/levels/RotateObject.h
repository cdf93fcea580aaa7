#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Turns its object slowly about the world's up axis, in game time.
class RotateObject : public Component {
public:
    static constexpr float kDegreesPerSecond = 15.0f;
    void Update() override;
};

}  // namespace vz::game
