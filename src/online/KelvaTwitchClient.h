#pragma once

#include <string>

namespace vz::game {

// What the HUD asks of the audience-suggestion client. The service itself needs the network, so the
// game runs without a client (Current() is null: no session, no viewer); tests and developer scenes
// register a local one.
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

    virtual ~KelvaTwitchClient() = default;

    // Whether a streamer session is open.
    virtual bool kelvaTwitchSessionActive() const = 0;
    virtual Role GetRole() const = 0;
    // Whether a viewer's token and the channel to watch are stored: the audience level then opens
    // as that viewer's editor.
    virtual bool HasViewerChannel() const { return false; }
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

    static KelvaTwitchClient* Current() { return current_; }
    static void SetCurrent(KelvaTwitchClient* client) { current_ = client; }

private:
    static inline KelvaTwitchClient* current_ = nullptr;
};

}  // namespace vz::game
