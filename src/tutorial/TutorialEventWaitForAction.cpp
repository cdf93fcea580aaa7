/*
 * Waits for one broadcast, chosen by actionType. On show the matching case registers the listener,
 * sets the side-panel buttons for that action and highlights the one to press; the broadcast ends
 * the step. Hiding removes the listeners and the pointer arrow.
 */
#include "tutorial/TutorialEventWaitForAction.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialWorld.h"

namespace vz::game {

namespace {
// Shared by Listen and Unlisten, which must use the same name.
constexpr const char* kClipboardCopy = "ClipboardCopy";
}  // namespace

void TutorialEventWaitForAction::ShowEvent() {
    using Side = WorldBehaviourScript::SidePanelToolType;
    TutorialHud& hud = Hud();
    switch (actionType) {
        case ActionType::Copy:
            Listen(kClipboardCopy, [this] { NextStep(); });
            hud.ToggleSelectionClose(false);
            hud.HighlightSidePanelTool(Side::Copy);
            break;
        case ActionType::Paste:
            Listen(StaticStrings::ClipboardPasted, [this] {
                // Pasting is interrupted before the step ends, so this call cannot disturb what a
                // following step sets up.
                World().InterruptPasting(true);
                NextStep();
            });
            hud.ToggleClipboardClose(false);
            hud.ToggleClipboardPaste(true);
            hud.HighlightSidePanelTool(Side::Paste);
            break;
        case ActionType::Delete:
            Listen(StaticStrings::Delete, [this] { NextStep(); });
            hud.ToggleSelectionCopyCut(false);
            hud.ToggleSelectionClose(false);
            hud.HighlightSidePanelTool(Side::Delete);
            break;
    }
}

void TutorialEventWaitForAction::HideEvent() {
    // All three names are removed whichever action was waited for, so hiding does not depend on
    // actionType.
    Unlisten(kClipboardCopy);
    Unlisten(StaticStrings::ClipboardPasted);
    Unlisten(StaticStrings::Delete);
    Hud().HidePointerArrow();
}

}  // namespace vz::game
