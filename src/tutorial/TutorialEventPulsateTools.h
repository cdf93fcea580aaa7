#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Highlights the tools until they are toggled.
class TutorialEventPulsateTools : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
