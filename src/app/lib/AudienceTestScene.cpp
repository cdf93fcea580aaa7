/*
 * Registers developer scenes that each open the HUD on one audience state, answered by a client
 * that keeps its state in memory instead of calling a service. A table pairs each scene name with
 * the steps that bring the HUD to that look. Building a scene resets the shared client, makes it
 * the current one, builds the level and the HUD, and leaves an opener component to run the table's
 * steps over the next frames. The steps drive the HUD by its own methods and by broadcasts on the
 * messenger, so client state must be set before the broadcast that announces it.
 */
#include "app/lib/AudienceTestScene.h"

#include <functional>
#include <memory>
#include <string>

#include "app/lib/LevelTestScene.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "levels/LevelConfig.h"
#include "online/KelvaTwitchClient.h"
#include "online/KelvaTwitchLocalClient.h"
#include "engine/time/Time.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/UserProgressManager.h"
#include "engine/ui/Toggle.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/DesktopUIManagerBuilder.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/WorldBehaviourScript.h"

namespace vz {

namespace {

using game::DesktopUIManager;
using Client = game::KelvaTwitchClient;
using game::StaticStrings;

// Answers as the service would, without one.
class LocalAudienceClient : public game::KelvaTwitchLocalClient {
public:
    // Plain public fields, so that the scene steps can set the answers directly; a fresh client
    // has no session, refuses suggestions and is a streamer.
    bool session = false;
    bool accepting = false;
    Role role = Role::Streamer;
    bool kelvaTwitchSessionActive() const override { return session; }
    Role GetRole() const override { return role; }
    void SetRole(Role r) override { role = r; }
    std::string GetChannelName() const override { return "bridgefan"; }
    // Becomes a viewer at once, with no reply to wait for.
    void GetViewerToken() override { role = Role::Viewer; }
    void ViewerOpenConnection() override {}
    void ViewerCloseConnection() override {}
    void DownloadLatestPayloadFromServer() override {}
    int cooldownForViewer() const override { return 45; }
    std::string GetDisplayStringForError(ErrorCode e) const override {
        return e == ErrorCode::PayloadNotAvailable
                   ? "Unable to download Streamer's bride design, please try again in a few moments"
                   : "Error!";
    }
    bool acceptingSuggestions() const override { return accepting; }
    void SetAcceptingSuggestions(bool v) override { accepting = v; }
    void DownloadBannedUsers(ReplyHandler done) override {
        // Calls the handler before returning, so the caller must be ready for the reply during its
        // own request.
        done(true, R"({"users":[{"user_id":"7","twitch_username":"loud_larry"},{"user_id":"9","twitch_username":"spam_bot"}]})");
    }

    // Viewers' suggestions as a poll would queue them, `age` seconds old.
    void Receive(const std::string& user, int budget, double age) {
        auto s = std::make_shared<Suggestion>();
        s->infoPacket = {user, budget};
        s->payloadurl = "local:" + user;
        s->savefile = SampleBridge();
        // Back-dated against the clock since startup: with an age of 150 at second 10 the time is
        // -140, so it may be negative early in a run.
        s->timeReceived = static_cast<float>(Time::realtimeSinceStartup() - age);
        queue.Queue(s);
    }
    // A bundled campaign solution stands in for a viewer's bridge.
    static std::string SampleBridge() {
        // Read and converted once, on first use. A file that cannot be read gives an empty text,
        // and that result is kept too.
        static const std::string json = [] {
            auto text = FileSystem::ReadFile(AppPaths::ResourceFolder() / "Solutions" / "DoubleDangle_solution.txt");
            return text ? game::UserProgressManager::GetJSONFromSaveFileString(*text) : std::string();
        }();
        return json;
    }
};

class AudienceLevelLink : public game::WorldControllerLink {
public:
    std::string LevelName() const override { return "Easy_001"; }
    bool IsCameraAnimating() const override { return false; }
};

LocalAudienceClient& Local() {
    // One instance for all the scenes, so its address stays valid for whoever holds the current
    // client, and state lasts until a build resets it.
    static LocalAudienceClient client;
    return client;
}

game::KelvaTwitchUIStreamerPanel* StreamerPanel(DesktopUIManager& hud) {
    // Null both when the HUD has no streamer panel object and when the object lacks the component,
    // so callers check once.
    GameObject* go = hud.kelvaTwitchStreamerPanel.get();
    return go ? go->GetComponent<game::KelvaTwitchUIStreamerPanel>() : nullptr;
}

// A session open on a level with 128 viewers.
void Streamer(DesktopUIManager& hud) {
    // The session is opened before the broadcast, so that a listener asking the client already
    // finds it active.
    Local().session = true;
    Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
    hud.KelvaTwitchUpdateStreamerStats(128);
}

// Suggestions switched on and four arrived, the second newest loaded.
void Suggestions(DesktopUIManager& hud) {
    game::KelvaTwitchUIStreamerPanel* p = StreamerPanel(hud);
    if (!p) return;
    p->acceptSuggestionsToggle->GetComponentInChildren<ui::Toggle>(true)->SetIsOn(true);
    // Received from oldest to newest, with ages falling from 150 seconds to 1.
    Local().Receive("river_rat", 4200, 150.0);
    Local().Receive("truss_queen", 3900, 35.0);
    Local().Receive("cable_guy", 5100, 12.0);
    Local().Receive("newbie42", 2800, 1.0);
    Messenger::Broadcast(StaticStrings::KelvaTwitchReceivedSuggestion);
    // Index 1 relies on the suggestions queued just above.
    p->LoadingSuggestion(Local().queue.suggestions()[1]);
}

// One row of the table: the scene name's suffix and its steps. The second step may be left out;
// the opener tests it before calling.
struct Look {
    const char* name;
    std::function<void(DesktopUIManager&)> open;
    // A frame later still, once the panels shown by `open` have started.
    std::function<void(DesktopUIManager&)> then = {};
};

// The full path to an open design: viewer HUD, start of editing, then the payload's arrival. Looks
// that need an open design call this first.
void Editing(DesktopUIManager& hud) {
    hud.SetupForKelvaTwitchViewer();
    hud.KelvaTwitchStartEditing();
    Messenger::Broadcast(StaticStrings::KelvaTwitchLoadPayload, game::LevelConfig{}, std::string());
}

const Look kLooks[] = {
    {"Connect", [](DesktopUIManager& hud) { hud.SetupForKelvaTwitchViewer(); }},
    {"Connecting",
     [](DesktopUIManager& hud) {
         hud.SetupForKelvaTwitchViewer();
         hud.KelvaTwitchViewerConnect();
     }},
    {"Downloading",
     [](DesktopUIManager& hud) {
         hud.SetupForKelvaTwitchViewer();
         // Stops before any payload is broadcast, which is what keeps this look waiting where
         // "Editing" goes on.
         hud.KelvaTwitchStartEditing();
     }},
    {"NoPayload",
     [](DesktopUIManager& hud) {
         hud.SetupForKelvaTwitchViewer();
         hud.KelvaTwitchStartEditing();
         Messenger::Broadcast(StaticStrings::KelvaTwitchLatestPayloadNotAvailable, Client::ErrorCode::PayloadNotAvailable);
     }},
    {"Editing", Editing},
    {"Cooldown",
     [](DesktopUIManager& hud) {
         Editing(hud);
         // The push error comes after the payload, so it lands on a HUD that is already editing.
         Messenger::Broadcast(StaticStrings::KelvaTwitchPushError, Client::ErrorCode::CooldownNotReached);
     }},
    {"Banned",
     [](DesktopUIManager& hud) {
         Editing(hud);
         Messenger::Broadcast(StaticStrings::KelvaTwitchPushError, Client::ErrorCode::Banned);
     }},
    {"Streamer", Streamer, Suggestions},
    {"StreamerSettings", Streamer,
     [](DesktopUIManager& hud) {
         if (auto* p = StreamerPanel(hud)) p->SelectSettings();
     }},
    {"StreamerHistory", Streamer,
     [](DesktopUIManager& hud) {
         // The snapshots, 95 apart in time, are added before the history is selected, so they are
         // there when it opens.
         Local().queue.AddSnapshot("", 1767000000.0);
         Local().queue.AddSnapshot("", 1767000095.0);
         if (auto* p = StreamerPanel(hud)) p->SelectHistory();
     }},
    {"StreamerPreview", Streamer,
     [](DesktopUIManager& hud) {
         // Fills the queue first; the index below needs at least two entries.
         Suggestions(hud);
         if (auto* p = StreamerPanel(hud)) p->LoadPressedOnSuggestion(Local().queue.suggestions()[1]);
     }},
    {"StreamerBanList", Streamer,
     [](DesktopUIManager& hud) {
         if (auto* p = StreamerPanel(hud)) {
             p->SelectSettings();
             p->ShowBanlist();
         }
     }},
};

class AudienceTestOpener : public Component {
public:
    Handle<DesktopUIManager> hud;
    const Look* look = nullptr;
    // A frame late: the HUD's own start hides the audience panels.
    void Start() override { StartCoroutine(OpenLater()); }

private:
    // Each step has its own frame. The handle is tested again after each wait, since the HUD may
    // be gone by then.
    Routine OpenLater() {
        co_await Wait::NextFrame();
        if (hud && look) look->open(*hud);
        co_await Wait::NextFrame();
        if (hud && look && look->then) look->then(*hud);
    }
};

void Build(const Look& look) {
    // Kept for the program's life: the HUD of the last built scene asks them.
    static std::unique_ptr<AudienceLevelLink> link;
    link = std::make_unique<AudienceLevelLink>();
    // Clears the session, role and queue left by an earlier scene. Assigning in place keeps the
    // client's address the same.
    Local() = LocalAudienceClient{};
    Client::SetCurrent(&Local());
    GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    BuildLevelTestScene(0);
    auto* opener = GameObject::Create("AudienceTestOpener")->AddComponent<AudienceTestOpener>();
    // Set after the component is added, which is in time because the opener first reads these
    // fields a frame after its start.
    opener->hud = game::DesktopUIManagerBuilder::Build(link.get());
    opener->look = &look;
}

}  // namespace

void RegisterAudienceTestScenes() {
    // The lambda keeps a reference to the table row, which holds because the table lives as long
    // as the program. Names already registered are skipped, so a second call changes nothing.
    for (const Look& look : kLooks) {
        const std::string name = std::string("AudienceTest.") + look.name;
        if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [&look](Scene&) { Build(look); });
    }
}

}  // namespace vz
