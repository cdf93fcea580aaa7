/*
 * Keeps a snapshot's save string as given and converts it to JSON only on a click, for the current
 * client to load; without a client nothing happens.
 */
#include "ui/hud/KelvaTwitchUIHistoryItem.h"

#include "online/KelvaTwitchClient.h"
#include "progress/UserProgressManager.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/HudControls.h"

namespace vz::game {

void KelvaTwitchUIHistoryItem::Set(const std::string& s, const std::string& time) {
    savefile = s;
    hud::SetLabel(gameObject(), time);
}

void KelvaTwitchUIHistoryItem::Click() {
    if (KelvaTwitchClient* client = KelvaTwitchClient::Current())
        client->LoadHistorySavefile(UserProgressManager::GetJSONFromSaveFileString(savefile));
}

}  // namespace vz::game
