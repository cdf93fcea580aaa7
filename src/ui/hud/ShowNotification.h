#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// A control that shows one fixed message in the HUD's info box.
class ShowNotification : public Component {
public:
    std::string notificationText;

    // With the info sound, without auto-hide.
    void ShowNotificationUI();
};

}  // namespace vz::game
