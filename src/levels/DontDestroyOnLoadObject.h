#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Keeps its object across scene loads.
class DontDestroyOnLoadObject : public Component {
public:
    void Awake() override;
};

}  // namespace vz::game
