#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Listens to new pieces while its step shows and never ends it.
class TutorialEventWaitForAnchorToBeConnected : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
