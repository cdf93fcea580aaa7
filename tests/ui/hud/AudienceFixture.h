/*
 * Gives the audience HUD tests their common ground: a world that records what the HUD asks of it,
 * and a fixture that builds a HUD over this world with a FakeAudienceClient. The client is made
 * current before the HUD is built. Tests then drive the HUD by calls, clicks and Messenger
 * broadcasts, and read the outcome from the world, the client and the panels.
 */
#pragma once

#include <string>
#include <tuple>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/hud/HudControls.h"
#include "levels/LevelConfig.h"
#include "support/FakeAudienceClient.h"
#include "ui/hud/HudFixture.h"
#include "ui/hud/KelvaTwitchUIViewerPanel.h"
#include "ui/hud/KelvaTwitchViewerOverlay.h"

namespace vz::game::testing {

using vz::testing::FakeAudienceClient;

class AudienceWorld : public FakeHudWorld {
public:
    // These two flags keep just the latest value, while the pushes and the preview below are
    // appended to calls in order.
    bool viewerEditing = false;
    bool listeningForPayload = false;
    void SetKelvaTwitchViewerEditing(bool v) override { viewerEditing = v; }
    void ListenForKelvaTwitchPayload(bool v) override { listeningForPayload = v; }
    // The world's answer to a viewer's submit.
    bool acceptsSuggestion = true;
    bool KelvaTwitchNeedsPushViewer() override {
        calls.push_back("KelvaTwitchNeedsPushViewer");
        return acceptsSuggestion;
    }
    void KelvaTwitchDebugPushStreamer() override { calls.push_back("KelvaTwitchDebugPushStreamer"); }
    bool KelvaTwitchDebugPushViewer() override {
        calls.push_back("KelvaTwitchDebugPushViewer");
        return false;
    }
    void MakeBridgePreview(const std::string& saveJson, ui::Image*) override { calls.push_back("MakeBridgePreview " + saveJson); }
};

// A HUD over a recording world with a local audience client.
class AudienceHudTest : public HudTestOn<AudienceWorld> {
protected:
    void BeforeBuild() override { KelvaTwitchClient::SetCurrent(&client); }
    // The base tears down first, while the client is still current for whatever the HUD does on
    // its way out. The pointer is cleared after that, before the client member dies.
    void TearDown() override {
        HudTestOn<AudienceWorld>::TearDown();
        KelvaTwitchClient::SetCurrent(nullptr);
    }
    // The frame after Destroy lets the old HUD go before a new one is built, so the two do not
    // hear the same broadcasts. The last frame lets the new HUD settle.
    void Rebuild() {
        Destroy(hud->gameObject());
        Frames(1);
        hud = DesktopUIManagerBuilder::Build(&world);
        Frames(1);
    }
    KelvaTwitchViewerOverlay& Overlay() { return *hud->ViewerOverlay(); }
    KelvaTwitchUIViewerPanel& Panel() { return *hud->ViewerPanel(); }
    static void Click(const Handle<GameObject>& go) { go->GetComponent<ui::Button>()->Click(); }
    static std::string TextOf(const Handle<GameObject>& go) {
        return go->GetComponentInChildren<ui::Text>(true)->text();
    }
    // The overlay's look as (connecting text or "", connect, download, error shown).
    std::tuple<std::string, bool, bool, bool> Look() {
        KelvaTwitchViewerOverlay& o = Overlay();
        return {Active(o.connectingLabel) ? TextOf(o.connectingLabel) : "", Active(o.connectButton),
                Active(o.downloadButton), Active(o.errorLabel)};
    }
    // Viewer mode up to editing the streamer's first payload.
    void EnterEditing() {
        // The order matters: StartEditing puts the overlay into its download state, and the
        // payload broadcast then ends that state and opens the editor.
        hud->SetupForKelvaTwitchViewer();
        hud->KelvaTwitchViewerConnect();
        hud->KelvaTwitchStartEditing();
        Messenger::Broadcast(StaticStrings::KelvaTwitchLoadPayload, LevelConfig{}, std::string("bridge"));
    }

    FakeAudienceClient client;
};

}  // namespace vz::game::testing
