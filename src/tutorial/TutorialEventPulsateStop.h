#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Points at the stop button: at once, or each time a piece breaks in the run.
class TutorialEventPulsateStop : public TutorialEvent {
public:
    bool waitForBreak = true;

    void ShowEvent() override;
    void HideEvent() override;

private:
    void StartAnimation();
};

}  // namespace vz::game
