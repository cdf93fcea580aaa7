/*
 * Answers the HUD and the panels from plain fields and logs their requests as text, so a test can
 * set the situation first and compare the requests afterwards. Many requests only add a line to
 * the log, while some also change the role, the session or the queue. Answers that arrive later
 * are played by the test itself, which runs the kept ban-list handler or adds suggestions with
 * Receive.
 */
#pragma once

#include <string>
#include <vector>

#include "online/KelvaTwitchLocalClient.h"

namespace vz::testing {

// A local audience client: records what the HUD and the panels ask, answers from its fields, and
// keeps its suggestions and snapshots in the client's queue, which tests fill directly.
class FakeAudienceClient : public game::KelvaTwitchLocalClient {
public:
    bool session = false;
    Role role = Role::Streamer;
    int cooldown = 20;
    bool viewerChannel = false;
    bool accepting = false;
    bool autodownload = true;
    std::string channel = "somechannel";
    // Entries stand in call order and are not cleared here, so a test that looks at a single step
    // empties the list first.
    std::vector<std::string> calls;
    // The ban-list request waiting for its answer.
    ReplyHandler pendingBans;

    bool kelvaTwitchSessionActive() const override { return session; }
    bool HasViewerChannel() const override { return viewerChannel; }
    Role GetRole() const override { return role; }
    void SetRole(Role r) override { role = r; }
    std::string GetChannelName() const override { return channel; }
    // Opening only logs; session stays as it was until the test sets it. Closing, by contrast,
    // ends the session at once.
    void StreamerOpenConnection() override { calls.push_back("StreamerOpenConnection"); }
    void StreamerCloseConnection() override {
        session = false;
        calls.push_back("StreamerCloseConnection");
    }
    // Switches the role at once and adds no log entry, so a test has to look at role to see that
    // it ran.
    void GetViewerToken() override { role = Role::Viewer; }
    void ViewerOpenConnection() override { calls.push_back("ViewerOpenConnection"); }
    void ViewerCloseConnection() override { calls.push_back("ViewerCloseConnection"); }
    // Logged as "Pull", not under the method's name, so expected lists must use that word.
    void DownloadLatestPayloadFromServer() override { calls.push_back("Pull"); }
    int cooldownForViewer() const override { return cooldown; }
    // One error code has a text of its own; any other code gives "Error!".
    std::string GetDisplayStringForError(ErrorCode e) const override {
        if (e == ErrorCode::PayloadNotAvailable)
            return "Unable to download Streamer's bride design, please try again in a few moments";
        return "Error!";
    }
    void SubscribeViewer() override { calls.push_back("SubscribeViewer"); }

    bool acceptingSuggestions() const override { return accepting; }
    void SetAcceptingSuggestions(bool v) override { accepting = v; }
    bool autodownloadSuggestions() const override { return autodownload; }
    void SetAutodownloadSuggestions(bool v) override { autodownload = v; }
    // Flags are logged as 1 or 0: true, 20, false, 5, true becomes "SetStreamerOptions 1 20 0 5
    // 1". Nothing is stored, so accepting and cooldown keep their values.
    void SetStreamerOptions(bool accept, int cooldownSeconds, bool chatbot, int frequency, bool subscribers) override {
        calls.push_back("SetStreamerOptions " + std::to_string(accept) + " " + std::to_string(cooldownSeconds) + " " +
                        std::to_string(chatbot) + " " + std::to_string(frequency) + " " + std::to_string(subscribers));
    }

    void DownloadLatestSuggestionsList() override { calls.push_back("DownloadLatestSuggestionsList"); }
    void LoadSuggestion(const SuggestionRef& s) override { calls.push_back("LoadSuggestion " + s->infoPacket.username); }
    // Discarding and muting take the suggestion out of the queue as well as logging it, while
    // LoadSuggestion leaves it there.
    void DiscardSuggestion(const SuggestionRef& s) override {
        calls.push_back("DiscardSuggestion " + s->infoPacket.username);
        queue.Remove(s);
    }
    void MuteFromSuggestion(const SuggestionRef& s) override {
        calls.push_back("MuteFromSuggestion " + s->infoPacket.username);
        queue.Remove(s);
    }
    // Adds a snapshot with fixed text and time 0, so the history has an entry without a real save.
    void PerformAutosave() override {
        calls.push_back("PerformAutosave");
        queue.AddSnapshot("snapshot", 0.0);
    }
    void LoadHistorySavefile(const std::string& saveJson) override { calls.push_back("LoadHistorySavefile " + saveJson); }
    // The handler is kept and not run, which lets a test look at the waiting state before it
    // answers. A second request replaces a handler that is still waiting.
    void DownloadBannedUsers(ReplyHandler done) override {
        calls.push_back("DownloadBannedUsers");
        pendingBans = std::move(done);
    }
    void UnbanUser(const std::string& id) override { calls.push_back("UnbanUser " + id); }

    // A new suggestion from `user` at the front of the queue, as a poll would add it.
    SuggestionRef Receive(const std::string& user, float time = 0.0f) {
        auto s = std::make_shared<Suggestion>();
        s->infoPacket.username = user;
        // The .invalid domain is reserved and never resolves, so a stray download cannot reach a
        // real server.
        s->payloadurl = "https://example.invalid/" + user;
        // The name goes into the JSON as it is, so pass plain names without quotes or backslashes;
        // "ann" gives {"user":"ann"}.
        s->savefile = "{\"user\":\"" + user + "\"}";
        s->timeReceived = time;
        queue.Queue(s);
        // Returned so that the test can hand the same suggestion to the load, discard and mute
        // calls.
        return s;
    }
};

}  // namespace vz::testing
