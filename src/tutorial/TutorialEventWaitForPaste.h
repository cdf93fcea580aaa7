#pragma once

#include <string>

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when the clipboard is pasted; a failed paste shows the lesson's hint.
class TutorialEventWaitForPaste : public TutorialEvent {
public:
    // A localisation term; nothing is shown while empty.
    std::string errorText;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
