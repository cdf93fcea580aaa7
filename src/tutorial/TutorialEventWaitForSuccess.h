#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step on "Success", which only a step of the level sends.
class TutorialEventWaitForSuccess : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
