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
class LocalAudienceClient : public Client {
public:
    bool session = false;
    Role role = Role::Streamer;
    bool kelvaTwitchSessionActive() const override { return session; }
    Role GetRole() const override { return role; }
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
};

class AudienceLevelLink : public game::WorldControllerLink {
public:
    std::string LevelName() const override { return "Easy_001"; }
    bool IsCameraAnimating() const override { return false; }
};

struct Look {
    const char* name;
    std::function<void(DesktopUIManager&)> open;
};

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
         Messenger::Broadcast(StaticStrings::KelvaTwitchPushError, Client::ErrorCode::CooldownNotReached);
     }},
    {"Banned",
     [](DesktopUIManager& hud) {
         Editing(hud);
         Messenger::Broadcast(StaticStrings::KelvaTwitchPushError, Client::ErrorCode::Banned);
     }},
    {"Streamer",
     [](DesktopUIManager& hud) {
         Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
         hud.KelvaTwitchUpdateStreamerStats(128);
     }},
};

class AudienceTestOpener : public Component {
public:
    Handle<DesktopUIManager> hud;
    const Look* look = nullptr;
    // A frame late: the HUD's own start hides the audience panels.
    void Start() override { StartCoroutine(OpenLater()); }

private:
    Routine OpenLater() {
        co_await Wait::NextFrame();
        if (hud && look) look->open(*hud);
    }
};

void Build(const Look& look) {
    // Kept for the program's life: the HUD of the last built scene asks them.
    static std::unique_ptr<AudienceLevelLink> link;
    static LocalAudienceClient client;
    link = std::make_unique<AudienceLevelLink>();
    client = LocalAudienceClient{};
    Client::SetCurrent(&client);
    GameObject::Create("WorldController")->AddComponent<game::WorldBehaviourScript>();
    BuildLevelTestScene(0);
    auto* opener = GameObject::Create("AudienceTestOpener")->AddComponent<AudienceTestOpener>();
    opener->hud = game::DesktopUIManagerBuilder::Build(link.get());
    opener->look = &look;
}

}  // namespace

void RegisterAudienceTestScenes() {
    for (const Look& look : kLooks) {
        const std::string name = std::string("AudienceTest.") + look.name;
        if (!SceneManager::HasScene(name)) SceneManager::RegisterScene(name, [&look](Scene&) { Build(look); });
    }
}

}  // namespace vz
