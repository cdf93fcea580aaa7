#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Quits, or enters the sandbox, from a control.
class Quitter : public Component {
public:
    void Quit();
    void LoadSandbox();
};

}  // namespace vz::game
