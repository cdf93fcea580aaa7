#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Points at the failed panel's retry button once the level has failed.
class TutorialEventPulsateFailTryAgain : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
