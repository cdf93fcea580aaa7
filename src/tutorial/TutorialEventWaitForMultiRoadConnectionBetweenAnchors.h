#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when a chain of roads, each leaving its anchor to the right, leads from one anchor
// to another; nothing is taken back.
class TutorialEventWaitForMultiRoadConnectionBetweenAnchors : public TutorialEvent {
public:
    Handle<GameObject> anchorLeft;
    Handle<GameObject> anchorRight;
    // Its listener is already removed.
    bool completed = false;

    void ShowEvent() override;
    void HideEvent() override;
};

}  // namespace vz::game
