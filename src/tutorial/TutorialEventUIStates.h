#pragma once

#include "tutorial/TutorialEvent.h"

namespace vz::game {

// Sets the HUD's containers and the tutorial's disabling flags for the steps that follow.
class TutorialEventUIStates : public TutorialEvent {
public:
    bool showStartStop = true;
    bool showUndoContainer = true;
    bool showToolsContainer = true;
    bool disableUndo = true;
    bool disableRedo = true;
    bool disableDelete = true;
    bool disableMove = true;
    bool disableSelect = true;
    bool disableCopy = true;
    bool disablePaste = true;
    bool disableDrawing = false;
    bool disableInteraction = false;
    bool disableSimulation = false;

    void ShowEvent() override;
    void HideEvent() override {}
};

}  // namespace vz::game
