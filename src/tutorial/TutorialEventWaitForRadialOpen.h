#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when the radial tool menu opens.
class TutorialEventWaitForRadialOpen : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
