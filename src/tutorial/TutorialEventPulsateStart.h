#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Points at the start button until the run starts.
class TutorialEventPulsateStart : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;

private:
    void Started();
};

}  // namespace vz::game
