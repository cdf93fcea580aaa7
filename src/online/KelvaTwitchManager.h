#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/codec/ByteView.h"
#include "online/KelvaTwitchClient.h"

namespace vz::game {

// The audience-suggestion client as far as the world asks it. No session is ever opened here and
// nothing is uploaded: a push is kept in `pushes`, so the world's side of the exchange can be
// followed until the client and its peer exist.
class KelvaTwitchManager : public Singleton<KelvaTwitchManager> {
public:
    bool kelvaTwitchSessionActive = false;
    bool acceptingSuggestions = false;
    bool processEvents = false;

    // A viewer's info record, the archive entry "info.json".
    using InfoPacket = KelvaTwitchClient::InfoPacket;

    struct Push {
        ByteBuffer data;
        std::string md5;
        std::string uncompressedMD5;
        std::string levelConfigMD5;
        // A streamer push whose level and bridge equal the last one is not sent again.
        bool uploaded = false;
    };
    std::vector<Push> pushes;

    // A viewer's suggestion (no uncompressed digest) always goes out; a streamer's only when its
    // uncompressed digest differs from the last streamer push, which it then becomes.
    virtual void PushPayload(ByteBuffer data, const std::string& md5, const std::string& uncompressedMD5,
                             const std::string& levelConfigMD5);
    // --- Credentials ----------------------------------------------------------------------------
    static constexpr const char* TwitchKey = "TwitchKey";
    static constexpr const char* TwitchUser = "TwitchUser";
    // The stored service token, or empty. Kept encrypted in the preference store, never logged.
    static std::string GetToken();
    // Stores the token and saves the preference store at once.
    static void SetToken(const std::string& t);
    static bool IsAuthenticated() { return !GetToken().empty(); }
    static void Deauthorize() { SetToken(std::string()); }
    // The stored account name (preference "TwitchUser"), or empty.
    static std::string GetLoggedUser();
    // Stores the account name and saves the preference store at once.
    static void SetLoggedUser(const std::string& t);

    // Called when the world activates a level; nothing to tell without a session.
    void NewLevelLoadedByStreamer() {}
    void LoadingNewLevel() {}

private:
    std::string lastStreamerMD5_;
    std::string lastStreamerLevelMD5_;
};

}  // namespace vz::game
