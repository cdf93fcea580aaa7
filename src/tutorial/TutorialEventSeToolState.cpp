/*
 * Passes the step's tool and flag to the HUD once on show; it listens to nothing.
 */
#include "tutorial/TutorialEventSeToolState.h"

#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventSeToolState::ShowEvent() { Hud().SetToolState(toolType, enabled); }

}  // namespace vz::game
