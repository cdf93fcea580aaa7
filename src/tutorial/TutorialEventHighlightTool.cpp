/*
 * Switches the HUD highlight of toolType on at show and off at hide, with the same tool both
 * times.
 */
#include "tutorial/TutorialEventHighlightTool.h"

#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventHighlightTool::ShowEvent() { Hud().HighlightToolType(toolType, true, false); }
void TutorialEventHighlightTool::HideEvent() { Hud().HighlightToolType(toolType, false, false); }

}  // namespace vz::game
