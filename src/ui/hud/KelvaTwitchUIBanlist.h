#pragma once

#include <string>
#include <vector>

#include "core/Prefab.h"
#include "engine/scene/Component.h"
#include "online/KelvaTwitchClient.h"

namespace vz::game {

// The streamer's ban list: downloaded afresh each time it shows, one row per banned user.
class KelvaTwitchUIBanlist : public Component {
public:
    Prefab userPrefab;
    Handle<GameObject> list, downloading;
    std::vector<Handle<GameObject>> entries;

    void OnEnable() override;
    void DownloadBanlist();
    void AddBannedUserToList(const KelvaTwitchClient::UserModel& m);
    // Lifts the ban of the row `sender`, when it is one of this list's rows.
    void Unban(GameObject* sender);
    void Close();

    // The user records of a banned-users reply: its first member's array; none for anything else.
    static std::vector<KelvaTwitchClient::UserModel> ReadBannedUsers(const std::string& reply);

private:
    void Received(bool success, const std::string& reply);
};

}  // namespace vz::game
