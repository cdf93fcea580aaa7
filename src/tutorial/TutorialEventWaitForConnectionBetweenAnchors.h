#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Ends its step when two anchors are joined; any other new piece is taken back.
class TutorialEventWaitForConnectionBetweenAnchors : public TutorialEvent {
public:
    Handle<GameObject> anchorA;
    Handle<GameObject> anchorB;

    void ShowEvent() override;
    void HideEvent() override;

private:
    void AnchorsConnected();
};

}  // namespace vz::game
