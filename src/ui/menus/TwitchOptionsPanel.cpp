/*
 * Redraws the page from the manager's sign-in state and the client's session state instead of
 * patching single widgets. SetupUI gives the base state, hiding the optional widgets and then
 * showing those that apply; ShowError and EnableKelvaTwitchPressed run it first and lay an error
 * or a wait note on top. Messages from the service arrive through listeners held between OnEnable
 * and OnDisable.
 */
#include "ui/menus/TwitchOptionsPanel.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "online/KelvaTwitchClient.h"
#include "online/KelvaTwitchManager.h"
#include "ui/hud/HudControls.h"

namespace vz::game {

using hud::SetActive;
using hud::SetLabel;

namespace {
// A missing client counts as no open session.
bool SessionOpen() {
    const KelvaTwitchClient* client = KelvaTwitchClient::Current();
    return client && client->kelvaTwitchSessionActive();
}
}  // namespace

void TwitchOptionsPanel::OnEnable() {
    SetupUI();
    // The flag keeps a repeated enable from adding the same three listeners twice; the page is
    // refreshed either way.
    if (listening_) return;
    Messenger::AddListener(StaticStrings::KelvaTwitchStreamQuery, this, &TwitchOptionsPanel::CallbackTwitchStreamFound);
    Messenger::AddListener(StaticStrings::KelvaTwitchEnabled, this, &TwitchOptionsPanel::CallbackKelvaTwitchEnabled);
    Messenger::AddListener(StaticStrings::KelvaTwitchConnectionError, this, &TwitchOptionsPanel::CallbackKelvaTwitchError);
    listening_ = true;
}

void TwitchOptionsPanel::OnDisable() {
    if (!listening_) return;
    Messenger::RemoveListener(StaticStrings::KelvaTwitchStreamQuery, this, &TwitchOptionsPanel::CallbackTwitchStreamFound);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchEnabled, this, &TwitchOptionsPanel::CallbackKelvaTwitchEnabled);
    Messenger::RemoveListener(StaticStrings::KelvaTwitchConnectionError, this,
                              &TwitchOptionsPanel::CallbackKelvaTwitchError);
    listening_ = false;
}

void TwitchOptionsPanel::SetupUI() {
    // Everything optional goes off first, so the branches below only switch things on, and an old
    // error or wait note disappears with each refresh.
    for (const Handle<GameObject>* go : {&changeAccountButton, &kelvaTwitchStatusGroup, &enableKelvaTwitchButton,
                                         &disableKelvaTwitchButton, &authorizeButton, &pleaseWait, &errorGroup,
                                         &deauthorizeButton})
        SetActive(*go, false);
    const std::string user = KelvaTwitchManager::GetLoggedUser();
    SetLabel(loggedInUserText, user.empty() ? std::string("-") : user);
    if (KelvaTwitchManager::IsAuthenticated()) {
        SetLabel(authStatusLabel, "Authorized");
        SetActive(kelvaTwitchStatusGroup, true);
        SetActive(deauthorizeButton, true);
        const bool open = SessionOpen();
        SetLabel(kelvaTwitchStatusLabel, open ? "Yes" : "No");
        // Just one of the two session buttons shows: Disable while a session is open, Enable
        // otherwise.
        SetActive(open ? disableKelvaTwitchButton : enableKelvaTwitchButton, true);
    } else {
        SetLabel(authStatusLabel, "Not Authorized");
        SetActive(authorizeButton, true);
        if (!user.empty()) SetActive(changeAccountButton, true);
    }
}

void TwitchOptionsPanel::DeauthorizePressed() {
    // Runs before the refresh, so that SetupUI reads the state it leaves behind.
    KelvaTwitchManager::Deauthorize();
    SetupUI();
}

void TwitchOptionsPanel::EnableKelvaTwitchPressed() {
    // The refresh has to come first: it hides the wait note and may show the Enable button, which
    // the next two lines swap for the note.
    SetupUI();
    SetActive(enableKelvaTwitchButton, false);
    SetActive(pleaseWait, true);
    // Without a client there is no service to reach: the connect fails as it would off line.
    if (KelvaTwitchClient* client = KelvaTwitchClient::Current()) client->StreamerOpenConnection();
    else CallbackKelvaTwitchError(std::string());
}

void TwitchOptionsPanel::DisableKelvaTwitchPressed() {
    if (KelvaTwitchClient* client = KelvaTwitchClient::Current()) client->StreamerCloseConnection();
    SetupUI();
}

void TwitchOptionsPanel::ShowError(const char* text) {
    // SetupUI hides errorGroup, so it must run before the error is shown; it also takes away the
    // wait note.
    SetupUI();
    SetLabel(errorGroup, text);
    SetActive(errorGroup, true);
}

// The event's own text is the service's; the page shows its own words.
void TwitchOptionsPanel::CallbackKelvaTwitchError(const std::string&) { ShowError(kConnectionError); }

void TwitchOptionsPanel::CallbackTwitchStreamFound(const std::string& streamid) {
    // A stream that was found changes nothing on the page; only an empty id is reported.
    if (streamid.empty()) ShowError(kNoStream);
}

}  // namespace vz::game
