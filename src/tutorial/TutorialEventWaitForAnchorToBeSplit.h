#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// The draw-bridge lesson: the anchor's double-click component counts clicks only while this step
// shows; its double click ends the step.
class TutorialEventWaitForAnchorToBeSplit : public TutorialEvent {
public:
    Handle<GameObject> anchor;

    void ShowEvent() override;
    void HideEvent() override;

private:
    void SetSplitEnabled(bool value);
};

}  // namespace vz::game
