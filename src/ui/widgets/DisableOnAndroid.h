#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Switches its object off as soon as it is created on the Android build (desktop-only controls).
class DisableOnAndroid : public Component {
public:
    void Awake() override;
};

}  // namespace vz::game
