/*
 * Pulses the start button from show until the run starts or the step is hidden.
 */
#include "tutorial/TutorialEventPulsateStart.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventPulsateStart::ShowEvent() {
    Hud().TogglePulseAnimationOnStartButton(true);
    Listen(StaticStrings::Start, [this] { Started(); });
}

void TutorialEventPulsateStart::HideEvent() { Started(); }

// Can run twice, from the message and again from the hide.
void TutorialEventPulsateStart::Started() {
    Hud().TogglePulseAnimationOnStartButton(false);
    Unlisten(StaticStrings::Start);
}

}  // namespace vz::game
