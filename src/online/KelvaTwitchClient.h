#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vz::game {

// What the HUD and the audience panels ask of the audience-suggestion client. The service itself
// needs the network, so the game runs without a client (Current() is null: no session, no viewer);
// tests and developer scenes register a local one. Suggestions and snapshots are the client's,
// shared with the panels by pointer; the client alone adds and removes them.
class KelvaTwitchClient {
public:
    enum class Role { Viewer = 0, Streamer = 1 };
    // The client's reading of a service error.
    enum class ErrorCode {
        Generic = 0,
        PayloadNotAvailable = 1,
        SubcriberOnlyReject = 2,
        SuggestionsDisabled = 3,
        CooldownNotReached = 4,
        LevelConfigOutdated = 5,
        StreamOffline = 6,
        SocketError = 7,
        Banned = 8,
    };

    // Who sent a suggestion and what it costs (the archive entry "info.json").
    struct InfoPacket {
        std::string username;
        int budget = 0;
        // {"username":"...","budget":N}
        std::string ToJSON() const;
    };
    // One received viewer suggestion.
    struct Suggestion {
        std::string savefile;  // bridge save JSON, already decoded
        InfoPacket infoPacket;
        std::string payloadurl;
        float timeReceived = 0.0f;  // real time since start-up
        std::string ownedBy;
        bool consumed = false;
        std::string streamFileId;
    };
    using SuggestionRef = std::shared_ptr<Suggestion>;
    // One snapshot of the streamer's bridge.
    struct HistoryItem {
        std::string savefile;  // bridge save string, encoded
        double timestamp = 0.0;  // seconds since 1970-01-01 00:00 UTC
    };
    using HistoryRef = std::shared_ptr<HistoryItem>;
    // One row of the ban list.
    struct UserModel {
        std::string user_id, email, username, twitch_username, twitch_channel_name;
        int twitch_is_partner = 0;
    };

    virtual ~KelvaTwitchClient() = default;

    // --- Session and role -------------------------------------------------------------------------
    // Whether a streamer session is open.
    virtual bool kelvaTwitchSessionActive() const = 0;
    virtual Role GetRole() const = 0;
    virtual void SetRole(Role) {}
    // Whether a viewer's token and the channel to watch are stored: the audience level then opens
    // as that viewer's editor.
    virtual bool HasViewerChannel() const { return false; }
    virtual std::string GetChannelName() const { return {}; }
    // Opens the streamer session; "KelvaTwitchEnabled", "KelvaTwitchStreamQuery" or
    // "KelvaTwitchConnectionError" follows.
    virtual void StreamerOpenConnection() {}
    // Closes the session at once; "KelvaTwitchDisabled" follows.
    virtual void StreamerCloseConnection() {}

    // --- Viewer -----------------------------------------------------------------------------------
    // Sets the role to Viewer.
    virtual void GetViewerToken() = 0;
    // Tells the HUD it is opening, then connects to the channel; the HUD hears back through
    // KelvaTwitchStartEditing or "KelvaTwitchConnectionError".
    virtual void ViewerOpenConnection() = 0;
    virtual void ViewerCloseConnection() = 0;
    // Pulls the streamer's latest payload; it arrives as "KelvaTwitchLoadPayload".
    virtual void DownloadLatestPayloadFromServer() = 0;
    // Seconds a viewer waits between two submissions, as last reported by the service.
    virtual int cooldownForViewer() const = 0;
    virtual std::string GetDisplayStringForError(ErrorCode e) const = 0;
    // Opens the channel's subscription page where the game runs inside a web page.
    virtual void SubscribeViewer() {}

    // --- Streamer options (seed the streamer panel's controls) ------------------------------------
    virtual bool acceptingSuggestions() const { return false; }
    virtual void SetAcceptingSuggestions(bool) {}
    virtual bool autodownloadSuggestions() const { return true; }
    virtual void SetAutodownloadSuggestions(bool) {}
    virtual bool chatbotEnabled() const { return true; }
    virtual int chatbotFrequency() const { return 5; }
    virtual bool subscribersOnly() const { return false; }
    virtual int cooldownPeriod() const { return 20; }
    virtual void SetStreamerOptions(bool /*acceptSuggestions*/, int /*viewerCooldown*/, bool /*chatBotEnabled*/,
                                    int /*chatBotFrequency*/, bool /*subscriberModeOnly*/) {}

    // --- Suggestion queue (index 0 the newest) ----------------------------------------------------
    // Polls the service's submissions; "KelvaTwitchReceivedSuggestion" follows the downloads.
    virtual void DownloadLatestSuggestionsList() {}
    virtual std::vector<SuggestionRef> GetSuggestions() const { return {}; }
    // Every suggestion not yet handed over, newest first; each is marked handed over.
    virtual std::vector<SuggestionRef> GetLatestSuggestions() { return {}; }
    virtual bool HasNextSuggestionAfter(const SuggestionRef&) const { return false; }
    virtual bool HasPrevSuggestionBefore(const SuggestionRef&) const { return false; }
    // The newer neighbour, or null.
    virtual SuggestionRef GetSuggestionAfter(const SuggestionRef&) const { return nullptr; }
    // The older neighbour, or null.
    virtual SuggestionRef GetSuggestionBefore(const SuggestionRef&) const { return nullptr; }
    // Snapshot, "KelvaTwitchStreamerLoadingSuggestion", the world loads it, the accept request.
    virtual void LoadSuggestion(const SuggestionRef&) {}
    // "KelvaTwitchDiscardSuggestion" and out of the queue; muting also bans the sender.
    virtual void DiscardSuggestion(const SuggestionRef&) {}
    virtual void MuteFromSuggestion(const SuggestionRef&) {}

    // --- Snapshot history (oldest first) ----------------------------------------------------------
    virtual void PerformAutosave() {}
    virtual std::vector<HistoryRef> GetHistory() const { return {}; }
    // The snapshot already decoded into bridge save JSON.
    virtual void LoadHistorySavefile(const std::string& /*saveJson*/) {}

    // --- Ban list ---------------------------------------------------------------------------------
    // Asks for the banned users; done(success, reply text) comes in a later frame, so a caller that
    // may be gone by then guards itself. The reply's first member is an array of user records.
    using ReplyHandler = std::function<void(bool success, const std::string& reply)>;
    virtual void DownloadBannedUsers(ReplyHandler done) { done(false, std::string()); }
    virtual void UnbanUser(const std::string& /*user_id*/) {}

    static KelvaTwitchClient* Current() { return current_; }
    static void SetCurrent(KelvaTwitchClient* client) { current_ = client; }

private:
    static inline KelvaTwitchClient* current_ = nullptr;
};

}  // namespace vz::game
