#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The quit confirmation's keys: Escape answers no, Return yes, while the panel is open.
class ConfirmQuitPanel : public Component {
public:
    Handle<GameObject> noButton, yesButton;

    void Update() override;
};

}  // namespace vz::game
