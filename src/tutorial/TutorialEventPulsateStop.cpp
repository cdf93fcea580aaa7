/*
 * Pulses the stop button on show, or on each break message when waitForBreak is set.
 */
#include "tutorial/TutorialEventPulsateStop.h"

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventPulsateStop::ShowEvent() {
    if (waitForBreak) Listen(StaticStrings::JointBroken, [this] { StartAnimation(); });
    else StartAnimation();
}

void TutorialEventPulsateStop::HideEvent() {
    Hud().TogglePulseAnimationOnStopButton(false);
    // Tests the same flag as ShowEvent, so waitForBreak must not change while the step shows.
    if (waitForBreak) Unlisten(StaticStrings::JointBroken);
}

void TutorialEventPulsateStop::StartAnimation() {
    Log::Info("Start animation");
    Hud().TogglePulseAnimationOnStopButton(true);
}

}  // namespace vz::game
