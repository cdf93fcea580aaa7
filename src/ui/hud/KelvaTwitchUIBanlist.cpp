/*
 * Fills the panel with one row per banned user and lifts bans from those rows. Enabling it drops
 * the old rows and starts a download, whose reply goes through Received and ReadBannedUsers to
 * AddBannedUserToList. The entries list holds the rows made here, and Unban accepts a sender only
 * if it is in that list.
 */
#include "ui/hud/KelvaTwitchUIBanlist.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelJsonReader.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/KelvaTwitchUIBannedUser.h"

namespace vz::game {

namespace {
// A missing key, a null or a number gives an empty string, so one odd member doesn't cost the
// whole record.
std::string TextMember(const LevelJsonReader::Json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

std::vector<KelvaTwitchClient::UserModel> KelvaTwitchUIBanlist::ReadBannedUsers(const std::string& reply) {
    std::vector<KelvaTwitchClient::UserModel> users;
    LevelJsonReader reader;
    std::optional<LevelJsonReader::Json> root = reader.Parse(reply);
    if (!root || !root->is_object() || root->empty()) return users;
    // The member's name is not checked: {"x":[{"user_id":"7"},3]} gives one record, because the 3
    // is skipped.
    const LevelJsonReader::Json& array = root->begin().value();
    if (!array.is_array()) return users;
    for (const LevelJsonReader::Json& e : array) {
        // A row that is not a record is skipped; absent or null members keep their defaults.
        if (!e.is_object()) continue;
        KelvaTwitchClient::UserModel m;
        m.user_id = TextMember(e, "user_id");
        m.email = TextMember(e, "email");
        m.username = TextMember(e, "username");
        m.twitch_username = TextMember(e, "twitch_username");
        m.twitch_channel_name = TextMember(e, "twitch_channel_name");
        auto partner = e.find("twitch_is_partner");
        if (partner != e.end() && partner->is_number_integer()) m.twitch_is_partner = partner->get<int>();
        users.push_back(std::move(m));
    }
    return users;
}

void KelvaTwitchUIBanlist::OnEnable() {
    hud::DestroyAll(entries);
    DownloadBanlist();
}

void KelvaTwitchUIBanlist::DownloadBanlist() {
    hud::SetActive(downloading, true);
    KelvaTwitchClient* client = KelvaTwitchClient::Current();
    if (!client) {
        // Goes through the failure path so that the downloading sign is switched off again.
        Received(false, std::string());
        return;
    }
    // The request belongs to this panel: an answer after it is gone is dropped.
    Handle<KelvaTwitchUIBanlist> self = this;
    client->DownloadBannedUsers([self](bool success, const std::string& reply) {
        if (self) self->Received(success, reply);
    });
}

void KelvaTwitchUIBanlist::Received(bool success, const std::string& reply) {
    if (success) {
        for (const KelvaTwitchClient::UserModel& m : ReadBannedUsers(reply)) AddBannedUserToList(m);
    } else {
        Log::Warning("Could not download the ban list: {}", reply);
    }
    hud::SetActive(downloading, false);
}

void KelvaTwitchUIBanlist::AddBannedUserToList(const KelvaTwitchClient::UserModel& m) {
    GameObject* row = userPrefab.Instantiate(list ? list->transform() : transform());
    if (!row) return;
    row->SetActive(true);
    // The row keeps user_id for the later unban request and shows twitch_username as its label.
    if (auto* user = row->GetComponent<KelvaTwitchUIBannedUser>()) user->Set(m.user_id, m.twitch_username);
    entries.push_back(row);
}

void KelvaTwitchUIBanlist::Unban(GameObject* sender) {
    auto it = std::find_if(entries.begin(), entries.end(), [sender](const Handle<GameObject>& h) { return h.get() == sender; });
    // The null test matters because an entry whose object is gone also yields null and would match
    // a null sender.
    if (!sender || it == entries.end()) return;
    // The id is read from the row, so the request has to go out before the row is destroyed.
    if (auto* user = sender->GetComponent<KelvaTwitchUIBannedUser>())
        if (KelvaTwitchClient* client = KelvaTwitchClient::Current()) client->UnbanUser(user->userId);
    entries.erase(it);
    Destroy(sender);
}

void KelvaTwitchUIBanlist::Close() { gameObject()->SetActive(false); }

}  // namespace vz::game
