/*
 * Asks the world after each AnchorsConnected broadcast whether roads now link the two anchors, so
 * the chain can grow piece by piece while the step waits.
 */
#include "tutorial/TutorialEventWaitForMultiRoadConnectionBetweenAnchors.h"

#include "core/StaticStrings.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void TutorialEventWaitForMultiRoadConnectionBetweenAnchors::ShowEvent() {
    completed = false;
    Listen(StaticStrings::AnchorsConnected, [this] {
        WorldBehaviourScript* world = Controller();
        GameObject* left = NamedObject(anchorLeft, "anchorLeft");
        GameObject* right = NamedObject(anchorRight, "anchorRight");
        if (world && left && right && world->AreAnchorsInterConnectedByRoad(left, right)) NextStep();
    });
}

void TutorialEventWaitForMultiRoadConnectionBetweenAnchors::HideEvent() {
    // The first hide removes the listener and sets the flag, so a repeated hide skips the removal
    // until ShowEvent clears it.
    if (!completed) Unlisten(StaticStrings::AnchorsConnected);
    completed = true;
}

}  // namespace vz::game
