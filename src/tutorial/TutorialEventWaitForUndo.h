#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Points up at the undo button and ends its step after any performed undo, a rejection's included.
class TutorialEventWaitForUndo : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
