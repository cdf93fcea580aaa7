/*
 * Records payload pushes in memory, each flagged as new or repeated, and writes the info record as
 * JSON. It also keeps the credentials: the token passes through the credential store, the user
 * name goes straight into the preferences.
 */
#include "online/KelvaTwitchManager.h"

#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelJsonWriter.h"

namespace vz::game {

std::string KelvaTwitchClient::InfoPacket::ToJSON() const {
    LevelJsonWriter w;
    w.BeginObject();
    w.Key("username").String(username);
    w.Key("budget").Int(budget);
    w.EndObject();
    return w.Take();
}

void KelvaTwitchManager::PushPayload(ByteBuffer data, const std::string& md5, const std::string& uncompressedMD5,
                                     const std::string& levelConfigMD5) {
    Push push{std::move(data), md5, uncompressedMD5, levelConfigMD5, true};
    // An empty digest leaves uploaded true and the remembered streamer digests untouched, so a
    // viewer's push between two equal streamer pushes does not make the second look new.
    if (!uncompressedMD5.empty()) {
        push.uploaded = uncompressedMD5 != lastStreamerMD5_;
        if (push.uploaded) {
            lastStreamerMD5_ = uncompressedMD5;
            lastStreamerLevelMD5_ = levelConfigMD5;
        }
    }
    // Repeats are recorded too: digests A, A, B give three entries with uploaded true, false,
    // true.
    pushes.push_back(std::move(push));
}

std::string KelvaTwitchManager::GetToken() { return CredentialStore::ForPlayerPrefs().GetSecret(TwitchKey); }

void KelvaTwitchManager::SetToken(const std::string& t) {
    // Refused (logged, nothing stored) when no key can be had: the token is never kept in the clear.
    if (CredentialStore::ForPlayerPrefs().SetSecret(TwitchKey, t)) PlayerPrefs::Save();
}

std::string KelvaTwitchManager::GetLoggedUser() { return PlayerPrefs::GetString(TwitchUser); }

void KelvaTwitchManager::SetLoggedUser(const std::string& t) {
    PlayerPrefs::SetString(TwitchUser, t);
    PlayerPrefs::Save();
}

}  // namespace vz::game
