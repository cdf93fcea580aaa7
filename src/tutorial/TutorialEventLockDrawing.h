#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// No drawing, undo or redo while its step shows.
class TutorialEventLockDrawing : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
