/*
 * Passes the step's brush and flag to the HUD once on show; it listens to nothing.
 */
#include "tutorial/TutorialEventSetBrushState.h"

#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventSetBrushState::ShowEvent() { Hud().SetBrushState(brushType, enabled); }

}  // namespace vz::game
