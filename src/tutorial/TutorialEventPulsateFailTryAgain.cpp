/*
 * Starts the retry button's pulse when the failure message arrives, not on show; hiding ends both
 * pulse and listener, whether or not the level failed.
 */
#include "tutorial/TutorialEventPulsateFailTryAgain.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventPulsateFailTryAgain::ShowEvent() {
    Listen(StaticStrings::LevelFailed, [] { Hud().TogglePulseAnimationOnRetryButton(true); });
}

void TutorialEventPulsateFailTryAgain::HideEvent() {
    Hud().TogglePulseAnimationOnRetryButton(false);
    Unlisten(StaticStrings::LevelFailed);
}

}  // namespace vz::game
