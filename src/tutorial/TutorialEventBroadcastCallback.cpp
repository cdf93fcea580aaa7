/*
 * Listens for broadcastString on show and advances the step when it arrives; hiding removes the
 * listener.
 */
#include "tutorial/TutorialEventBroadcastCallback.h"


namespace vz::game {

void TutorialEventBroadcastCallback::ShowEvent() {
    if (!broadcastString.empty()) Listen(broadcastString, [this] { NextStep(); });
}

void TutorialEventBroadcastCallback::HideEvent() {
    if (!broadcastString.empty()) Unlisten(broadcastString);
}

}  // namespace vz::game
