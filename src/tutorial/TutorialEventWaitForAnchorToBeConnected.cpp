/*
 * Registers an empty handler for AnchorsConnected on show and removes it on hide, so a new piece
 * changes nothing here.
 */
#include "tutorial/TutorialEventWaitForAnchorToBeConnected.h"

#include "core/StaticStrings.h"

namespace vz::game {

void TutorialEventWaitForAnchorToBeConnected::ShowEvent() { Listen(StaticStrings::AnchorsConnected, [] {}); }
void TutorialEventWaitForAnchorToBeConnected::HideEvent() { Unlisten(StaticStrings::AnchorsConnected); }

}  // namespace vz::game
