/*
 * Each CheckTutorialStepSelectArea broadcast runs SelectionEnded, which has Satisfied count the
 * selected pieces by type. A mismatch turns the selection controls off and keeps listening. A
 * match sets the manager's flags and the HUD's buttons for the context and then ends the step.
 */
#include "tutorial/TutorialEventWaitForSelection.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"
#include "engine/scene/GameObject.h"
#include "pieces/BaseGamePiece.h"
#include "tutorial/TutorialManager.h"

namespace vz::game {

void TutorialEventWaitForSelection::ShowEvent() {
    Listen(StaticStrings::CheckTutorialStepSelectArea, [this] { SelectionEnded(); });
}

void TutorialEventWaitForSelection::HideEvent() { Unlisten(StaticStrings::CheckTutorialStepSelectArea); }

bool TutorialEventWaitForSelection::Satisfied() const {
    using Type = BaseGamePiece::ObjectType;
    WorldBehaviourScript* world = Controller();
    if (!world) return false;
    int anchors = 0, wood = 0, roads = 0, pistons = 0;
    for (const Handle<GameObject>& go : world->selectedObjects) {
        // Empty handles and objects that are not game pieces are left out of the counts.
        auto* piece = go ? go->GetComponent<BaseGamePiece>() : nullptr;
        if (!piece) continue;
        // Each comparison adds 1 when true and 0 when false, so a piece raises at most one count.
        anchors += piece->objectType == Type::Anchor;
        wood += piece->objectType == Type::Segment;
        roads += piece->objectType == Type::Road;
        pistons += piece->objectType == Type::Piston;
    }
    switch (context) {
        // The counts must match exactly: 3 anchors and 8 segments pass, but one road more fails.
        case Context::Tutorial3: return anchors == 3 && wood == 8 && roads == 0;
        case Context::Tutorial6: return pistons == 1 && wood == 8 && roads == 3;
    }
    return false;
}

void TutorialEventWaitForSelection::SelectionEnded() {
    TutorialHud& hud = Hud();
    if (!Satisfied()) {
        hud.ToggleSelectionPanel(false);
        hud.ToggleSelectionDelete(false);
        hud.ToggleSelectionCopyCut(false);
        return;
    }
    if (TutorialManager* manager = FindManager()) {
        manager->disableSelect = true;
        manager->disableInteraction = false;
        if (context == Context::Tutorial3) {
            // Tutorial3 goes on with deleting, so deletion is opened; the other context opens
            // copying and keeps deletion shut.
            manager->disableDelete = false;
        } else {
            manager->disableDelete = true;
            manager->disableCopy = false;
        }
    }
    // Removed before NextStep, so a later check broadcast cannot end the step a second time.
    Unlisten(StaticStrings::CheckTutorialStepSelectArea);
    if (context == Context::Tutorial3) {
        hud.ToggleSelectionCopyCut(false);
    } else {
        hud.ToggleSelectionCut(false);
        hud.ToggleSelectionDelete(false);
    }
    NextStep();
}

}  // namespace vz::game
