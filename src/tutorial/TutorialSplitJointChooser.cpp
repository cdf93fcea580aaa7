/*
 * Disables the nearest chooser above it, then deactivates its own object, and broadcasts last, so
 * listeners find both already out of play.
 */
#include "tutorial/TutorialSplitJointChooser.h"

#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "pieces/JointSplitChooser.h"

namespace vz::game {

void TutorialSplitJointChooser::Cycle() {
    if (auto* chooser = GetComponentInParent<JointSplitChooser>(true)) chooser->SetEnabled(false);
    gameObject()->SetActive(false);
    Messenger::Broadcast("TutorialCycleSplit");
}

}  // namespace vz::game
