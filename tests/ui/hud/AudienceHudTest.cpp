/*
 * Drives the whole HUD through audience sessions, on the streamer's side and on the viewer's.
 * Session events, payloads and errors arrive as Messenger broadcasts, and the tests check which
 * panels are active, what the overlay shows, the viewer panel's state and the flags of the
 * recording world. The level name, the session and the viewer's channel are looked at while the
 * HUD is built, so tests that change them call Rebuild afterwards. Timed changes are checked by
 * running frames, counted as 60 to the second.
 */
#include <gtest/gtest.h>

#include "engine/bus/Messenger.h"
#include "core/StaticStrings.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "ui/hud/HudLayout.h"
#include "levels/LevelConfig.h"
#include "online/KelvaTwitchClient.h"
#include "support/FakeAudienceClient.h"
#include "ui/hud/AudienceFixture.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"
#include "ui/hud/KelvaTwitchUIViewerPanel.h"
#include "ui/hud/KelvaTwitchViewerOverlay.h"

namespace vz::game::testing {
namespace {

using Code = KelvaTwitchClient::ErrorCode;
using State = KelvaTwitchUIViewerPanel::State;



TEST_F(AudienceHudTest, StreamerPanelsFollowTheSessionAndSkipTheMainMenu) {
    struct Case {
        const char* level;
        KelvaTwitchClient::Role role;
        bool streamerPanel;
    };
    // Each row after the first changes one condition: the level, then the role. The streamer panel
    // needs both to fit, while the debug panel opens in all three rows.
    const Case cases[] = {
        {"Easy_001", KelvaTwitchClient::Role::Streamer, true},
        {"Intro_001", KelvaTwitchClient::Role::Streamer, false},
        {"Easy_001", KelvaTwitchClient::Role::Viewer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Set before Rebuild, because the new HUD reads them as it is built. With no session yet,
        // it is the broadcast below that opens the panels.
        world.levelName = c.level;
        client.role = c.role;
        client.session = false;
        Rebuild();
        EXPECT_FALSE(Active(hud->kelvaTwitchDebugPanel));
        // Opened from the options while the level plays.
        Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
        EXPECT_TRUE(Active(hud->kelvaTwitchDebugPanel));
        EXPECT_EQ(Active(hud->kelvaTwitchStreamerPanel), c.streamerPanel);
        // The next level's HUD picks the open session up by itself.
        client.session = true;
        Rebuild();
        EXPECT_TRUE(Active(hud->kelvaTwitchDebugPanel));
        EXPECT_EQ(Active(hud->kelvaTwitchStreamerPanel), c.streamerPanel);
        Messenger::Broadcast(StaticStrings::KelvaTwitchDisabled);
        EXPECT_FALSE(Active(hud->kelvaTwitchDebugPanel));
        EXPECT_FALSE(Active(hud->kelvaTwitchStreamerPanel));
        // Closed, it waits for the next session.
        Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
        EXPECT_TRUE(Active(hud->kelvaTwitchDebugPanel));
        Messenger::Broadcast(StaticStrings::KelvaTwitchDisabled);
    }
}

TEST_F(AudienceHudTest, ViewerCountReachesTheStreamerPanelAndTheResetEmptiesItsLists) {
    Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
    Messenger::Broadcast(StaticStrings::KelvaTwitchUpdateStreamerStats, 42);
    auto* panel = hud->kelvaTwitchStreamerPanel->GetComponent<KelvaTwitchUIStreamerPanel>();
    EXPECT_EQ(TextOf(panel->viewerCountLabel), "42");
    // Adds the row directly, without a poll, so the reset has something to remove.
    panel->AddSuggestionItem(client.Receive("anne"));
    hud->ResetToDefaults();
    // Removed rows leave the list's transform with the next frame, so childCount is read after it.
    Frames(1);
    EXPECT_EQ(panel->suggestionsList->transform()->childCount(), 0);
    EXPECT_TRUE(panel->suggestionItems.empty());
}

TEST_F(AudienceHudTest, ViewerGoesFromConnectThroughDownloadToEditing) {
    hud->SetupForKelvaTwitchViewer();
    EXPECT_EQ(client.role, KelvaTwitchClient::Role::Viewer);
    EXPECT_TRUE(Active(hud->kelvaTwitchViewerToolBar));
    EXPECT_TRUE(Active(hud->kelvaTwitchWaitingForFirstPushLabel));
    EXPECT_FALSE(Active(hud->bottomBar));
    EXPECT_FALSE(Active(hud->topBarSimulation));
    EXPECT_TRUE(Active(hud->topBar));
    EXPECT_EQ(Look(), std::make_tuple(std::string(), true, false, false));

    hud->KelvaTwitchViewerConnect();
    EXPECT_EQ(client.calls, std::vector<std::string>{"ViewerOpenConnection"});
    EXPECT_EQ(Look(), std::make_tuple(std::string("Connecting..."), false, false, false));

    // Starts listening and shows the download, but does not open the editor. Editing begins when
    // the payload broadcast below arrives, which is why viewerEditing is still false here.
    hud->KelvaTwitchStartEditing();
    EXPECT_TRUE(world.listeningForPayload);
    EXPECT_EQ(Look(), std::make_tuple(std::string("Downloading..."), false, false, false));
    EXPECT_FALSE(world.viewerEditing);

    Messenger::Broadcast(StaticStrings::KelvaTwitchLoadPayload, LevelConfig{}, std::string("bridge"));
    EXPECT_FALSE(Active(hud->kelvaTwitchPassiveOverlay));
    EXPECT_FALSE(Active(hud->kelvaTwitchWaitingForFirstPushLabel));
    EXPECT_TRUE(Active(hud->kelvaTwitchViewerPanel));
    EXPECT_EQ(Panel().currentState, State::CanSubmit);
    EXPECT_TRUE(world.viewerEditing);
    EXPECT_TRUE(Active(hud->bottomBar));
    EXPECT_TRUE(Active(hud->kelvaTwitchRefreshButton));

    // A later payload while editing changes no look.
    Messenger::Broadcast(StaticStrings::KelvaTwitchLoadPayload, LevelConfig{}, std::string("again"));
    EXPECT_FALSE(Active(hud->kelvaTwitchPassiveOverlay));

    // Emptied so that the comparison below sees what the refresh button sent and nothing from
    // connecting.
    client.calls.clear();
    hud->kelvaTwitchRefreshButton->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_EQ(client.calls, std::vector<std::string>{"Pull"});
    // Editing is locked while the pull runs; KelvaTwitchPayloadRefreshed is what unlocks it and
    // brings back CanSubmit.
    EXPECT_FALSE(world.viewerEditing);
    EXPECT_EQ(Panel().currentState, State::Refreshing);
    hud->KelvaTwitchPayloadRefreshed();
    EXPECT_EQ(Panel().currentState, State::CanSubmit);
    EXPECT_TRUE(world.viewerEditing);

    // Leaving the editor undoes both sides: the overlay returns, and the world stops listening for
    // payloads.
    hud->KelvaTwitchViewerSetEditing(false);
    EXPECT_TRUE(Active(hud->kelvaTwitchPassiveOverlay));
    EXPECT_FALSE(world.listeningForPayload);
    EXPECT_FALSE(Active(hud->kelvaTwitchRefreshButton));
}

TEST_F(AudienceHudTest, TheAudienceLevelOpensAsTheViewersEditorOnlyWithAViewersChannel) {
    struct Case {
        const char* level;
        bool channel;
        bool viewer;
    };
    // The viewer's editor needs the level and the channel together; either one alone leaves the
    // HUD as it is for a streamer.
    for (const Case& c : {Case{"kelvatwitch", true, true}, Case{"kelvatwitch", false, false}, Case{"Easy_001", true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.level << " " << c.channel);
        world.levelName = c.level;
        client.viewerChannel = c.channel;
        // Preset to the other role, so a Viewer role found after Rebuild must have been set while
        // the HUD was built.
        client.role = KelvaTwitchClient::Role::Streamer;
        Rebuild();
        EXPECT_EQ(Active(hud->kelvaTwitchViewerToolBar), c.viewer);
        EXPECT_EQ(Active(hud->kelvaTwitchPassiveOverlay), c.viewer);
        EXPECT_EQ(client.role == KelvaTwitchClient::Role::Viewer, c.viewer);
    }
}

TEST_F(AudienceHudTest, ViewerConnectAndDownloadErrorsShowOnTheOverlay) {
    hud->SetupForKelvaTwitchViewer();
    hud->KelvaTwitchViewerConnect();
    // The overlay goes back to the step that failed: a connection error offers the connect button
    // again, a download error the download button.
    Messenger::Broadcast(StaticStrings::KelvaTwitchConnectionError,
                         std::string("Twitch session is not active on Streamer's client!"));
    EXPECT_EQ(Look(), std::make_tuple(std::string(), true, false, true));
    EXPECT_EQ(TextOf(Overlay().errorLabel), "Twitch session is not active on Streamer's client!");

    hud->KelvaTwitchStartEditing();
    Messenger::Broadcast(StaticStrings::KelvaTwitchLatestPayloadNotAvailable, Code::PayloadNotAvailable);
    EXPECT_EQ(Look(), std::make_tuple(std::string(), false, true, true));
    EXPECT_EQ(TextOf(Overlay().errorLabel),
              "Unable to download Streamer's bride design, please try again in a few moments");
    // A failed download ends the listening that StartEditing began.
    EXPECT_FALSE(world.listeningForPayload);
    // The download button pulls again.
    client.calls.clear();
    Overlay().downloadButton->GetComponent<ui::Button>()->onClick().Invoke();
    EXPECT_EQ(client.calls, std::vector<std::string>{"Pull"});
    // Pressing the button also takes the old error off the overlay.
    EXPECT_EQ(Look(), std::make_tuple(std::string("Downloading..."), false, false, false));
}

TEST_F(AudienceHudTest, EveryPushErrorCodeSetsTheViewerPanel) {
    struct Case {
        Code code;
        State state;
        bool backAfter5s;
        const char* error;  // the error text shown, "" for none
    };
    // Three kinds of outcome. Some codes have a state that gives way to CanSubmit after five
    // seconds, as CooldownNotReached does. SubscribersOnly and Banned stay. The remaining codes
    // have no state of their own: the panel returns to CanSubmit at once and shows an error text.
    const Case cases[] = {
        {Code::SubcriberOnlyReject, State::SubscribersOnly, false, ""},
        {Code::SuggestionsDisabled, State::SuggestionsClosed, true, ""},
        {Code::CooldownNotReached, State::CooldownNotReached, true, ""},
        {Code::LevelConfigOutdated, State::Outdated, true, ""},
        {Code::Banned, State::Banned, false, "You've been banned!"},
        {Code::Generic, State::CanSubmit, true, "Error!"},
        {Code::PayloadNotAvailable, State::CanSubmit, true,
         "Unable to download Streamer's bride design, please try again in a few moments"},
        {Code::StreamOffline, State::CanSubmit, true, "Error!"},
        {Code::SocketError, State::CanSubmit, true, "Error!"},
    };
    EnterEditing();
    client.cooldown = 45;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Each round starts afresh, since a state that stays, or an old error text, would
        // otherwise reach into the next case. SetSubmitting then puts the panel where a push error
        // would find it.
        Panel().SetBuildMode(true);
        Panel().errorText->SetActive(false);
        Panel().SetSubmitting();
        Messenger::Broadcast(StaticStrings::KelvaTwitchPushError, c.code);
        EXPECT_EQ(Panel().currentState, c.state);
        EXPECT_EQ(Panel().ErrorShown(), c.error[0] != 0);
        if (c.error[0]) {
            EXPECT_EQ(Panel().ErrorTextShown(), c.error);
        }
        if (c.code == Code::CooldownNotReached) {
            // The sentence is the panel's second child, and its 45 is the value given to
            // client.cooldown above.
            EXPECT_EQ(TextOf(Panel().cooldownPanel->transform()->GetChild(1)->gameObject()),
                      "You must wait at least 45 seconds between submitting suggestions!");
        }
        // Five real seconds, even paused.
        Time::SetTimeScale(0.0f);
        // 305 frames are five seconds and five frames to spare, so the check does not sit right on
        // the edge of the timer.
        Frames(5 * 60 + 5);
        // The time scale is global, so it is put back before anything else runs.
        Time::SetTimeScale(1.0f);
        EXPECT_EQ(Panel().currentState, c.backAfter5s ? State::CanSubmit : c.state);
        if (c.code == Code::Generic) {
            EXPECT_FALSE(Panel().ErrorShown());
        }
    }
}

TEST_F(AudienceHudTest, StreamerLoadingANewLevelOutdatesTheViewersBridgeForAWhile) {
    EnterEditing();
    Messenger::Broadcast(StaticStrings::KelvaTwitchStreamerLoadedNewLevel);
    EXPECT_EQ(Panel().currentState, State::Outdated);
    EXPECT_TRUE(Active(Panel().obsoleteText));
    Frames(5 * 60 + 5);
    // Time alone brings the button back; no new payload and no press is needed.
    EXPECT_EQ(Panel().currentState, State::CanSubmit);
    EXPECT_TRUE(Active(Panel().submitButton));
}

}  // namespace
}  // namespace vz::game::testing
