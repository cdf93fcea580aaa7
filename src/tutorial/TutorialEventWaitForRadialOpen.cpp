/*
 * Turns the RadialMenuOpened broadcast into the end of the step; hiding removes the listener.
 */
#include "tutorial/TutorialEventWaitForRadialOpen.h"

#include "core/StaticStrings.h"

namespace vz::game {

void TutorialEventWaitForRadialOpen::ShowEvent() { Listen(StaticStrings::RadialMenuOpened, [this] { NextStep(); }); }
void TutorialEventWaitForRadialOpen::HideEvent() { Unlisten(StaticStrings::RadialMenuOpened); }

}  // namespace vz::game
