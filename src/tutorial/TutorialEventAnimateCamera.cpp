/*
 * Asks the world controller to move the editor camera on show.
 */
#include "tutorial/TutorialEventAnimateCamera.h"


namespace vz::game {

void TutorialEventAnimateCamera::ShowEvent() {
    if (WorldBehaviourScript* world = Controller()) world->AnimateEditorCameraTo(pos, ortSize, duration);
}

}  // namespace vz::game
