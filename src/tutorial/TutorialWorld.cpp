#include "tutorial/TutorialWorld.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

WorldBehaviourScript* TutorialWorld::Controller() const { return FindObjectOfType<WorldBehaviourScript>(false); }

// The world controller's undo and paste commands come with the undo and clipboard work; until then
// a rejection is only logged.
void TutorialWorld::GUIUndo() { Log::Warning("Tutorial rejection: undo is not available"); }
void TutorialWorld::InterruptPasting(bool /*force*/) {}
void TutorialWorld::InterruptSelectionAndPasting() {}

}  // namespace vz::game
