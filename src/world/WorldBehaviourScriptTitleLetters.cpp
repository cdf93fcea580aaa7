// The title letters of the main-menu level: hung from their anchors while its demonstration runs.

#include "engine/scene/GameObject.h"
#include "pieces/TitleLetterAttachToAnchors.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// Every letter, not only the first found: a title of several letters swings as one.
void WorldBehaviourScript::SetTitleLettersSimulating(bool value) {
    for (TitleLetterAttachToAnchors* letter : FindObjectsOfType<TitleLetterAttachToAnchors>(false))
        value ? letter->StartSimulation() : letter->StopSimulation();
}

}  // namespace vz::game
