/*
 * Copies the step's settings in one pass to the HUD and to the TutorialManager's flags. It waits
 * for nothing and hiding restores nothing, so the values last until something else sets them.
 */
#include "tutorial/TutorialEventUIStates.h"

#include "engine/Log.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialManager.h"

namespace vz::game {

void TutorialEventUIStates::ShowEvent() {
    TutorialHud& hud = Hud();
    hud.ToggleStartStop(showStartStop);
    // This setter takes "hide" where the field says "show", hence the negation.
    hud.SetForceHideToolsContainer(!showToolsContainer);
    hud.ToggleTools(showToolsContainer);
    hud.ToggleUndo(showUndoContainer);
    // Without a manager only the flags are skipped; the HUD calls before and after this block
    // still run.
    if (TutorialManager* manager = FindManager()) {
        manager->disableUndo = disableUndo;
        manager->disableRedo = disableRedo;
        manager->disableDelete = disableDelete;
        manager->disableMove = disableMove;
        manager->disableSelect = disableSelect;
        manager->disableCopy = disableCopy;
        manager->disablePaste = disablePaste;
        manager->disableDrawing = disableDrawing;
        manager->disableInteraction = disableInteraction;
        manager->disableSimulation = disableSimulation;
    } else {
        Log::Error("Tutorial states without a TutorialManager in the scene");
    }
    hud.ToggleUndo(!disableUndo);
    // The HUD takes "enabled" and the fields say "disabled", so each is inverted: disableMove =
    // true gives SetBrushState(BrushMove, false).
    hud.SetBrushState(BrushType::BrushMove, !disableMove);
    hud.SetBrushState(BrushType::BrushDelete, !disableDelete);
    hud.SetBrushState(BrushType::BrushSelect, !disableSelect);
}

}  // namespace vz::game
