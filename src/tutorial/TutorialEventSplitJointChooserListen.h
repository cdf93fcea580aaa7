#pragma once

#include <cstdint>
#include <string>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The split-joint lesson: marks every split-joint chooser in view with a copy of a template and ends
// its step once as many marked choosers have been clicked.
class TutorialEventSplitJointChooserListen : public TutorialEvent {
public:
    // The marker template (carrying a TutorialSplitJointChooser).
    std::string prefab;
    int32_t clickedCount = 0;
    int32_t count = 0;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
