/*
 * Ends a lesson step when its anchor is double-clicked, with lastTimeClicked linking one click to
 * the next. A completed pair also disables the component, so further clicks are ignored.
 */
#include "tutorial/TutorialAnchorSplitComponent.h"

#include "core/SFXManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "pieces/AnchorBehaviourScript.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

void TutorialAnchorSplitComponent::OnMouseUpAsButton() {
    if (!isActiveAndEnabled()) return;
    const double now = Time::realtimeSinceStartup();
    // The limit itself is excluded: clicks at 10.0 and 10.4 seconds pair up, 10.0 and 10.5 do not.
    if (now - lastTimeClicked < kDoubleClickSeconds) {
        if (auto* anchor = GetComponentInParent<AnchorBehaviourScript>()) anchor->SetShouldSplitForDrawBridge();
        SFXManager::Instance()->PlayJointSplit();
        if (TutorialEvent* event = tutorialEvent.get()) event->NextStep();
        else Log::Error("Anchor split lesson on {} has no event", gameObject()->name());
        SetEnabled(false);
    }
    lastTimeClicked = now;
}

}  // namespace vz::game
