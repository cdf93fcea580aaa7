// The HUD's part in the audience feature: a streamer's panels follow the session, and on the
// audience level a viewer's HUD becomes the editor of the streamer's bridge.
#include <spdlog/spdlog.h>

#include "engine/bus/Messenger.h"
#include "core/StaticStrings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "levels/LevelConfig.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"
#include "ui/hud/KelvaTwitchUIViewerPanel.h"
#include "ui/hud/KelvaTwitchViewerOverlay.h"

namespace vz::game {

using Client = KelvaTwitchClient;

namespace {
// A handle whose get() yields null is skipped, so the methods below can switch a whole row of
// panels without first testing that this HUD has each of them.
void Show(const Handle<GameObject>& go, bool value) {
    if (GameObject* g = go.get()) g->SetActive(value);
}
// Null comes back both for an empty handle and for an object that lacks the component, so one test
// at the call site covers both cases.
KelvaTwitchUIStreamerPanel* StreamerPanel(const Handle<GameObject>& go) {
    return go ? go->GetComponent<KelvaTwitchUIStreamerPanel>() : nullptr;
}
}  // namespace

// The component is looked up on each call instead of being stored, and the result may be null; the
// callers here test it before use.
KelvaTwitchViewerOverlay* DesktopUIManager::ViewerOverlay() const {
    return kelvaTwitchPassiveOverlay ? kelvaTwitchPassiveOverlay->GetComponent<KelvaTwitchViewerOverlay>() : nullptr;
}

KelvaTwitchUIViewerPanel* DesktopUIManager::ViewerPanel() const {
    return kelvaTwitchViewerPanel ? kelvaTwitchViewerPanel->GetComponent<KelvaTwitchUIViewerPanel>() : nullptr;
}

// --- Streamer -----------------------------------------------------------------------------------------

void DesktopUIManager::StartAudience() {
    // A new HUD on every level picks up a session opened before it.
    const Client* client = Client::Current();
    // With no client at all the HUD also ends up waiting for the message, so a session that opens
    // later still switches its panels on.
    if (client && client->kelvaTwitchSessionActive()) KelvaTwitchEnabled();
    else Messenger::AddListener(StaticStrings::KelvaTwitchEnabled, this, &DesktopUIManager::KelvaTwitchEnabled);
    // The viewer setup does not depend on the branch above: it needs a viewer channel and the
    // audience level, not an active session.
    if (client && client->HasViewerChannel() && world_ && world_->LevelName() == LevelManager::kAudienceLevel)
        SetupForKelvaTwitchViewer();
}

// Undoes what StartAudience and the two setup paths registered, since a handler left behind would
// still point at this HUD. Each group has its own flag, and clearing the flags lets a second call
// pass both groups by. A listener added to either group elsewhere needs its removal here as well.
void DesktopUIManager::StopAudience() {
    // No flag tracks this listener: StartAudience or KelvaTwitchDisabled may have added it and
    // KelvaTwitchEnabled may have dropped it already, so it is removed without asking.
    Messenger::RemoveListener(StaticStrings::KelvaTwitchEnabled, this, &DesktopUIManager::KelvaTwitchEnabled);
    if (audienceSession_) {
        Messenger::RemoveListener(StaticStrings::KelvaTwitchDebugLogMessage, this,
                                  &DesktopUIManager::KelvaTwitchDebugLogMessage);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchDisabled, this, &DesktopUIManager::KelvaTwitchDisabled);
        audienceSession_ = false;
    }
    if (audienceViewer_) {
        Messenger::RemoveListener(StaticStrings::KelvaTwitchStreamerLoadedNewLevel, this,
                                  &DesktopUIManager::KelvaTwitchStreamerLoadedNewLevel);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchLatestPayloadNotAvailable, this,
                                  &DesktopUIManager::KelvaTwitchLatestPayloadNotAvailable);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchConnectionError, this,
                                  &DesktopUIManager::KelvaTwitchViewerConnectionError);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchPushError, this, &DesktopUIManager::KelvaTwitchViewerPushError);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchLoadPayload, this, &DesktopUIManager::KelvaTwitchReceivedPush);
        audienceViewer_ = false;
    }
}

// Runs as a message handler or directly from StartAudience. It swaps the listeners: during a
// session the HUD waits for the end of it, and between sessions, after KelvaTwitchDisabled, for
// the next start.
void DesktopUIManager::KelvaTwitchEnabled() {
    // The flag keeps a repeated call from registering the same two handlers again, and tells
    // StopAudience that there is something to remove.
    if (!audienceSession_) {
        Messenger::AddListener(StaticStrings::KelvaTwitchDebugLogMessage, this, &DesktopUIManager::KelvaTwitchDebugLogMessage);
        Messenger::AddListener(StaticStrings::KelvaTwitchDisabled, this, &DesktopUIManager::KelvaTwitchDisabled);
        audienceSession_ = true;
    }
    Messenger::RemoveListener(StaticStrings::KelvaTwitchEnabled, this, &DesktopUIManager::KelvaTwitchEnabled);
    Show(kelvaTwitchDebugPanel, true);
    const Client* client = Client::Current();
    const bool mainMenu = world_ && world_->IsMainMenuLevel();
    // The debug panel above appears for either role and in the main menu too; the streamer's panel
    // needs the streamer role and a level. Without a world, mainMenu is false and the role alone
    // decides.
    if (client && client->GetRole() == Client::Role::Streamer && !mainMenu) Show(kelvaTwitchStreamerPanel, true);
}

void DesktopUIManager::KelvaTwitchDisabled() {
    if (audienceSession_) {
        Messenger::RemoveListener(StaticStrings::KelvaTwitchDebugLogMessage, this,
                                  &DesktopUIManager::KelvaTwitchDebugLogMessage);
        Messenger::RemoveListener(StaticStrings::KelvaTwitchDisabled, this, &DesktopUIManager::KelvaTwitchDisabled);
        audienceSession_ = false;
    }
    // Listening again lets a session reopened on the same level bring the panels back without
    // another StartAudience.
    Messenger::AddListener(StaticStrings::KelvaTwitchEnabled, this, &DesktopUIManager::KelvaTwitchEnabled);
    Show(kelvaTwitchDebugPanel, false);
    Show(kelvaTwitchStreamerPanel, false);
}

void DesktopUIManager::KelvaTwitchUpdateStreamerStats(int viewerCount) {
    if (auto* panel = StreamerPanel(kelvaTwitchStreamerPanel)) panel->UpdateViewerCountLabel(viewerCount);
}

void DesktopUIManager::ClearStreamerPanelLists() {
    // The lists of a hidden panel are left as they are, so a caller that wants them emptied has to
    // call this while the panel is active.
    if (!kelvaTwitchStreamerPanel || !kelvaTwitchStreamerPanel->activeSelf()) return;
    if (auto* panel = StreamerPanel(kelvaTwitchStreamerPanel)) {
        panel->ClearSuggestions();
        panel->ClearHistory();
    }
}

// --- Viewer -------------------------------------------------------------------------------------------

void DesktopUIManager::SetupForKelvaTwitchViewer() {
    spdlog::info("Setting up viewer");
    Show(kelvaTwitchViewerToolBar, true);
    for (const Handle<GameObject>* go :
         {&topBarSimulation, &topBarOptions, &optionWeight, &optionPointOfView, &optionInstantReplay, &optionsExpandedContainer})
        Show(*go, false);
    Show(topBar, true);
    // The top bar itself stays up while its groups wait for a bridge to edit.
    // KelvaTwitchViewerSetEditing(true) brings back the grid, budget and undo groups and the
    // bottom bar, but not the simulation and arc tracer groups.
    for (const Handle<GameObject>* go :
         {&topBarGridGroup, &topBarBudgetGroup, &topBarUndoGroup, &topBarSimulationGroup, &bottomBarArcTracerGroup})
        Show(*go, false);
    Show(kelvaTwitchPassiveOverlay, true);
    if (auto* overlay = ViewerOverlay()) overlay->SetCanConnect();
    Show(bottomBar, false);
    Show(kelvaTwitchWaitingForFirstPushLabel, true);
    // A repeated setup puts the panels back into their starting state but registers the handlers
    // once.
    if (!audienceViewer_) {
        Messenger::AddListener(StaticStrings::KelvaTwitchStreamerLoadedNewLevel, this,
                               &DesktopUIManager::KelvaTwitchStreamerLoadedNewLevel);
        Messenger::AddListener(StaticStrings::KelvaTwitchLatestPayloadNotAvailable, this,
                               &DesktopUIManager::KelvaTwitchLatestPayloadNotAvailable);
        Messenger::AddListener(StaticStrings::KelvaTwitchConnectionError, this,
                               &DesktopUIManager::KelvaTwitchViewerConnectionError);
        Messenger::AddListener(StaticStrings::KelvaTwitchPushError, this, &DesktopUIManager::KelvaTwitchViewerPushError);
        // The first payload of the channel is what takes the viewer from the overlay to editing.
        Messenger::AddListener(StaticStrings::KelvaTwitchLoadPayload, this, &DesktopUIManager::KelvaTwitchReceivedPush);
        audienceViewer_ = true;
    }
    // The token is requested after the handlers are in place, so that a message sent in answer
    // finds this HUD listening.
    if (Client* client = Client::Current()) client->GetViewerToken();
}

void DesktopUIManager::KelvaTwitchViewerConnect() {
    // The overlay changes to connecting before the client is asked. In the other order, an error
    // posted during the call would set SetCanConnect and then be overwritten by SetConnecting.
    KelvaTwitchOpeningConnection();
    if (Client* client = Client::Current()) client->ViewerOpenConnection();
}

void DesktopUIManager::KelvaTwitchOpeningConnection() {
    Show(kelvaTwitchPassiveOverlay, true);
    if (auto* overlay = ViewerOverlay()) overlay->SetConnecting();
}

void DesktopUIManager::KelvaTwitchStartEditing() {
    if (Client* client = Client::Current()) client->DownloadLatestPayloadFromServer();
    // The listening turned on here is turned off by KelvaTwitchViewerSetEditing(false) or by
    // KelvaTwitchLatestPayloadNotAvailable.
    if (world_) world_->ListenForKelvaTwitchPayload(true);
    Show(kelvaTwitchPassiveOverlay, true);
    if (auto* overlay = ViewerOverlay()) overlay->SetDownloading();
}

void DesktopUIManager::KelvaTwitchReceivedPush(const LevelConfig&, const std::string&) {
    // An active overlay marks a viewer who is not editing yet. The first payload hides it below,
    // so a second one stops at this test and does not run the change to editing again. The payload
    // itself is not read here; this handler just moves the panels.
    if (!kelvaTwitchPassiveOverlay || !kelvaTwitchPassiveOverlay->activeSelf()) return;
    Show(kelvaTwitchWaitingForFirstPushLabel, false);
    Show(kelvaTwitchViewerPanel, true);
    Show(topBar, true);
    Show(kelvaTwitchPassiveOverlay, false);
    KelvaTwitchViewerSetEditing(true);
}

// Switches the world's editing state, the building bars, the refresh button and the overlay
// together. The overlay gets the opposite value, so it covers the viewer exactly when the tools
// are gone.
void DesktopUIManager::KelvaTwitchViewerSetEditing(bool value) {
    if (world_) world_->SetKelvaTwitchViewerEditing(value);
    for (const Handle<GameObject>* go : {&topBarGridGroup, &topBarBudgetGroup, &topBarUndoGroup, &bottomBar})
        Show(*go, value);
    Show(kelvaTwitchPassiveOverlay, !value);
    if (auto* panel = ViewerPanel()) panel->SetBuildMode(true);
    Show(kelvaTwitchRefreshButton, value);
    // Entering the editor leaves the payload listening as it is; leaving it ends the listening
    // until KelvaTwitchStartEditing or KelvaTwitchRefreshPayload asks again.
    if (!value && world_) world_->ListenForKelvaTwitchPayload(false);
}

// Closes what KelvaTwitchRefreshPayload opened: the panel returns to build mode and the editing
// suspended there is allowed again.
void DesktopUIManager::KelvaTwitchPayloadRefreshed() {
    if (auto* panel = ViewerPanel()) panel->SetBuildMode(true);
    if (world_) world_->SetKelvaTwitchViewerEditing(true);
}

void DesktopUIManager::KelvaTwitchRefreshPayload() {
    if (Client* client = Client::Current()) client->DownloadLatestPayloadFromServer();
    if (world_) {
        world_->ListenForKelvaTwitchPayload(true);
        // Editing is suspended while the replacement is on its way, so the viewer does not go on
        // changing a bridge that is about to be replaced.
        world_->SetKelvaTwitchViewerEditing(false);
    }
    if (auto* overlay = ViewerOverlay()) overlay->SetDownloading();
    if (auto* panel = ViewerPanel()) panel->RefreshBuild();
}

// Puts the overlay back into the state SetupForKelvaTwitchViewer gave it, from which the viewer
// can connect again.
void DesktopUIManager::KelvaTwitchClosingConnection() {
    Show(kelvaTwitchPassiveOverlay, true);
    if (auto* overlay = ViewerOverlay()) overlay->SetCanConnect();
}

void DesktopUIManager::KelvaTwitchDebugViewerClose() {
    if (Client* client = Client::Current()) client->ViewerCloseConnection();
}

void DesktopUIManager::KelvaTwitchLatestPayloadNotAvailable(KelvaTwitchErrorCode e) {
    Show(kelvaTwitchPassiveOverlay, true);
    // No payload is coming, so the listening ends and the overlay offers the download again. Both
    // this and showing the overlay come before the component test, because neither needs the
    // component.
    if (world_) world_->ListenForKelvaTwitchPayload(false);
    auto* overlay = ViewerOverlay();
    if (!overlay) return;
    overlay->SetCanDownload();
    const Client* client = Client::Current();
    overlay->ShowError(client ? client->GetDisplayStringForError(e) : std::string());
}

void DesktopUIManager::KelvaTwitchViewerConnectionError(const std::string& errorString) {
    auto* overlay = ViewerOverlay();
    if (!overlay) return;
    // The state changes first and the text follows, so the viewer can connect again with the
    // reason in view. The text arrives ready made, so no client is needed here.
    overlay->SetCanConnect();
    overlay->ShowError(errorString);
}

void DesktopUIManager::KelvaTwitchViewerPushError(KelvaTwitchErrorCode e) {
    auto* panel = ViewerPanel();
    if (!panel) return;
    const Client* client = Client::Current();
    // The listed rejections each have a panel state of their own; other codes share the default.
    // Without a client the cooldown is passed as 0 and the error text is empty.
    switch (e) {
        case KelvaTwitchErrorCode::SubcriberOnlyReject: panel->SetSubscriberOnly(); break;
        case KelvaTwitchErrorCode::SuggestionsDisabled: panel->SetSuggestionsClosed(); break;
        case KelvaTwitchErrorCode::CooldownNotReached: panel->CooldownError(client ? client->cooldownForViewer() : 0); break;
        case KelvaTwitchErrorCode::LevelConfigOutdated: panel->SetObsolete(); break;
        case KelvaTwitchErrorCode::Banned: panel->SetBanned(); break;
        default:
            // Left in Submitting the viewer could never submit again: back to the button, with the
            // service's words for a while.
            panel->SetBuildMode(true);
            panel->ShowErrorMessage(client ? client->GetDisplayStringForError(e) : std::string(), true);
            break;
    }
}

void DesktopUIManager::KelvaTwitchStreamerLoadedNewLevel() {
    // Gives the same panel state as a LevelConfigOutdated rejection, but as soon as the streamer
    // changes level instead of after a failed submission.
    if (auto* panel = ViewerPanel()) panel->SetObsolete();
}

}  // namespace vz::game
