/*
 * After each AnchorsConnected broadcast it asks the world whether the two anchors are joined,
 * rather than looking at the newest piece itself. A yes ends the step and a no rejects the piece.
 */
#include "tutorial/TutorialEventWaitForConnectionBetweenAnchors.h"

#include "core/StaticStrings.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void TutorialEventWaitForConnectionBetweenAnchors::ShowEvent() {
    Listen(StaticStrings::AnchorsConnected, [this] { AnchorsConnected(); });
}

void TutorialEventWaitForConnectionBetweenAnchors::HideEvent() { Unlisten(StaticStrings::AnchorsConnected); }

void TutorialEventWaitForConnectionBetweenAnchors::AnchorsConnected() {
    WorldBehaviourScript* world = Controller();
    GameObject* a = NamedObject(anchorA, "anchorA");
    GameObject* b = NamedObject(anchorB, "anchorB");
    // Without the world or either anchor there is no answer, so the piece is left alone.
    if (!world || !a || !b) return;
    if (world->AlreadyConnected(a, b)) NextStep();
    else RejectPiece();
}

}  // namespace vz::game
