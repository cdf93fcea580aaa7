#include "tutorial/TutorialWorld.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

WorldBehaviourScript* TutorialWorld::Controller() const { return FindObjectOfType<WorldBehaviourScript>(false); }

// The world controller's paste commands come with the clipboard work; until then they do nothing.
void TutorialWorld::GUIUndo() {
    if (WorldBehaviourScript* world = Controller()) world->GUIUndo();
}
void TutorialWorld::InterruptPasting(bool /*force*/) {}
void TutorialWorld::InterruptSelectionAndPasting() {}

}  // namespace vz::game
