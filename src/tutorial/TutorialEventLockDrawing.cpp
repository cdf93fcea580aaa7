/*
 * Sets the world's drawingLocked flag on show and clears it on hide; it is no counter, so one hide
 * unlocks.
 */
#include "tutorial/TutorialEventLockDrawing.h"


namespace vz::game {

void TutorialEventLockDrawing::ShowEvent() {
    if (WorldBehaviourScript* world = Controller()) world->drawingLocked = true;
}

void TutorialEventLockDrawing::HideEvent() {
    if (WorldBehaviourScript* world = Controller()) world->drawingLocked = false;
}

}  // namespace vz::game
