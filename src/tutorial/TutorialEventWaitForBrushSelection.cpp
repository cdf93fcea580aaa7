/*
 * Highlights the brush's button and compares each BrushSelected broadcast with the wanted brush;
 * hiding undoes the highlight and the listener.
 */
#include "tutorial/TutorialEventWaitForBrushSelection.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventWaitForBrushSelection::ShowEvent() {
    Hud().HighlightBrushType(brushType, true);
    Listen<BrushType>(StaticStrings::BrushSelected, [this](BrushType selected) {
        // Another brush leaves the listener in place, so the step keeps waiting.
        if (selected == brushType) NextStep();
    });
}

void TutorialEventWaitForBrushSelection::HideEvent() {
    Hud().HighlightBrushType(brushType, false);
    Unlisten(StaticStrings::BrushSelected);
}

}  // namespace vz::game
