#include "online/KelvaTwitchManager.h"

#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelJsonWriter.h"

namespace vz::game {

std::string KelvaTwitchManager::InfoPacket::ToJSON() const {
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
    if (!uncompressedMD5.empty()) {
        push.uploaded = uncompressedMD5 != lastStreamerMD5_;
        if (push.uploaded) {
            lastStreamerMD5_ = uncompressedMD5;
            lastStreamerLevelMD5_ = levelConfigMD5;
        }
    }
    pushes.push_back(std::move(push));
}

std::string KelvaTwitchManager::GetLoggedUser() const { return PlayerPrefs::GetString("TwitchUser"); }

}  // namespace vz::game
