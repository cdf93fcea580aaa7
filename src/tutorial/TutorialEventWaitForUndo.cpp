/*
 * Highlights the undo button while it waits for the Undo broadcast, which ends the step; hiding
 * removes the listener first and then the highlight.
 */
#include "tutorial/TutorialEventWaitForUndo.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventWaitForUndo::ShowEvent() {
    Listen(StaticStrings::Undo, [this] { NextStep(); });
    Hud().HighlightToolType(WorldBehaviourScript::ToolType::Undo, true, true);
}

void TutorialEventWaitForUndo::HideEvent() {
    Unlisten(StaticStrings::Undo);
    Hud().HighlightToolType(WorldBehaviourScript::ToolType::Undo, false, false);
}

}  // namespace vz::game
