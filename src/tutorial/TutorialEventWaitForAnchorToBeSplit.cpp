/*
 * Switches the anchor's split component on at show and off at hide, both through one helper.
 * Nothing here ends the step.
 */
#include "tutorial/TutorialEventWaitForAnchorToBeSplit.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialAnchorSplitComponent.h"

namespace vz::game {

void TutorialEventWaitForAnchorToBeSplit::ShowEvent() { SetSplitEnabled(true); }
void TutorialEventWaitForAnchorToBeSplit::HideEvent() { SetSplitEnabled(false); }

// If the anchor can't be found, nothing is switched; an anchor without the component is only
// logged, and the step stays as it is.
void TutorialEventWaitForAnchorToBeSplit::SetSplitEnabled(bool value) {
    GameObject* go = NamedObject(anchor, "anchor");
    if (!go) return;
    if (auto* split = go->GetComponentInChildren<TutorialAnchorSplitComponent>(true)) split->SetEnabled(value);
    else Log::Error("Anchor {} has no split component for the lesson", go->name());
}

}  // namespace vz::game
