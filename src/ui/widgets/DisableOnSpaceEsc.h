#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Switches its object off in the first frame in which Space or Escape is released.
class DisableOnSpaceEsc : public Component {
public:
    void Update() override;
};

}  // namespace vz::game
