#pragma once

#include <string>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Sends a message when its step shows.
class TutorialEventBroadcastMessage : public TutorialEvent {
public:
    // Nothing is sent while empty.
    std::string broadcastString;

    void ShowEvent() override;
};

}  // namespace vz::game
