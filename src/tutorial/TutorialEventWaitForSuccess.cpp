/*
 * Turns the Success broadcast into the end of the step while it shows.
 */
#include "tutorial/TutorialEventWaitForSuccess.h"

#include "core/StaticStrings.h"

namespace vz::game {

void TutorialEventWaitForSuccess::ShowEvent() { Listen(StaticStrings::Success, [this] { NextStep(); }); }
void TutorialEventWaitForSuccess::HideEvent() { Unlisten(StaticStrings::Success); }

}  // namespace vz::game
