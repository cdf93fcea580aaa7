/*
 * Finds the anchor script on the configured object at show and forces its split-joint index;
 * without the object or script nothing happens.
 */
#include "tutorial/TutorialEventForceSplitIndex.h"

#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"

namespace vz::game {

void TutorialEventForceSplitIndex::ShowEvent() {
    GameObject* go = NamedObject(anchor, "anchor");
    auto* script = go ? go->GetComponent<AnchorBehaviourScript>() : nullptr;
    if (script) script->TutorialForceSplitJointIndex();
}

}  // namespace vz::game
