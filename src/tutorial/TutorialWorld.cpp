/*
 * Each request looks the world controller up afresh and forwards to it, so no pointer is kept
 * between calls and a request without a controller is silently dropped.
 */
#include "tutorial/TutorialWorld.h"

#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

WorldBehaviourScript* TutorialWorld::Controller() const { return FindObjectOfType<WorldBehaviourScript>(false); }

void TutorialWorld::GUIUndo() {
    if (WorldBehaviourScript* world = Controller()) world->GUIUndo();
}
void TutorialWorld::InterruptPasting(bool force) {
    if (WorldBehaviourScript* world = Controller()) world->InterruptPasting(force);
}
void TutorialWorld::InterruptSelectionAndPasting() {
    if (WorldBehaviourScript* world = Controller()) world->InterruptSelectionAndPasting();
}

}  // namespace vz::game
