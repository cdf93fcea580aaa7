/*
 * Broadcasts one configured message on show and keeps no state.
 */
#include "tutorial/TutorialEventBroadcastMessage.h"


namespace vz::game {

void TutorialEventBroadcastMessage::ShowEvent() {
    if (!broadcastString.empty()) Messenger::Broadcast(broadcastString);
}

}  // namespace vz::game
