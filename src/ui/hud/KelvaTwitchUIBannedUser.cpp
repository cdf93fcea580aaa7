/*
 * Fills a row of the ban list and passes its unban click to the KelvaTwitchUIBanlist above it,
 * which sends the request and removes the row.
 */
#include "ui/hud/KelvaTwitchUIBannedUser.h"

#include "engine/scene/GameObject.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/KelvaTwitchUIBanlist.h"

namespace vz::game {

void KelvaTwitchUIBannedUser::Set(const std::string& id, const std::string& name) {
    userId = id;
    hud::SetLabel(gameObject(), name);
}

void KelvaTwitchUIBannedUser::Unban() {
    if (auto* list = GetComponentInParent<KelvaTwitchUIBanlist>(true)) list->Unban(gameObject());
}

}  // namespace vz::game
