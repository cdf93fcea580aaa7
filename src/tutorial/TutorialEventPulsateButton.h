#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The pulsing arrow on the stop button while its step shows.
class TutorialEventPulsateButton : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
