/*
 * Passes a drag of the sag handle on to its arc; without the arc's object or script nothing
 * happens.
 */
#include "pieces/SuspensionMoveHandleComponent.h"

#include "engine/scene/GameObject.h"
#include "pieces/SuspensionBehaviourScript.h"

namespace vz::game {

void SuspensionMoveHandleComponent::MoveHandleVerticallyBy(float amount) {
    if (GameObject* go = _suspension.get())
        if (auto* arc = go->GetComponent<SuspensionBehaviourScript>()) arc->MoveHandleVerticallyBy(amount);
}

}  // namespace vz::game
