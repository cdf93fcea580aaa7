#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The last lesson: frees the tracer fill slider and the clipboard flips, and on the win opens the
// tutorial-complete panel and announces "TutorialComplete". The win is awaited for as long as the
// level is loaded, even after the step was hidden.
class TutorialEventTutorialComplete : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override {}

private:
    void LevelWon();
};

}  // namespace vz::game
