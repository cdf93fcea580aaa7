#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when the clipboard content sits where the lesson wants it.
class TutorialEventWaitForClipboardAlignment : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
