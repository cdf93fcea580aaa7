/*
 * Switches the stop button's pulse on at show and off at hide, without waiting for a message.
 */
#include "tutorial/TutorialEventPulsateButton.h"

#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventPulsateButton::ShowEvent() { Hud().TogglePulseAnimationOnStopButton(true); }
void TutorialEventPulsateButton::HideEvent() { Hud().TogglePulseAnimationOnStopButton(false); }

}  // namespace vz::game
