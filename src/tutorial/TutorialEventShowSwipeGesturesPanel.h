#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Explains the swipe gestures while a replay is being recorded.
class TutorialEventShowSwipeGesturesPanel : public TutorialEvent {
public:
    void ShowEvent() override;
    void HideEvent() override;

private:
    void RecordingStarted();
    void RecordingStopped();
};

}  // namespace vz::game
