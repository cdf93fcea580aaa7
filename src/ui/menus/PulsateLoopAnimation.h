#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Makes its object breathe: scales it to 1.1 and back over 0.3 s each way, without end. Its control
// opens the world map.
class PulsateLoopAnimation : public Component {
public:
    void Start() override;
    // Bound to a control: loads the world map.
    void StartGame();
};

}  // namespace vz::game
