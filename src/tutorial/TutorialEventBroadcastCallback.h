#pragma once

#include <string>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when a message arrives.
class TutorialEventBroadcastCallback : public TutorialEvent {
public:
    // Waits for nothing while empty.
    std::string broadcastString;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
