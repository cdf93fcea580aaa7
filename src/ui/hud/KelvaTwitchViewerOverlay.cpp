/*
 * Switches the overlay between its connect and download steps through Look, which sets the
 * visibility of all its elements together. ShowError adds a message to the current look without
 * changing the buttons, so it belongs after the look is set: the next look hides it again.
 */
#include "ui/hud/KelvaTwitchViewerOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vz::game {

namespace {
void Show(const Handle<GameObject>& go, bool value) {
    if (GameObject* g = go.get()) g->SetActive(value);
}
void Write(const Handle<GameObject>& go, const std::string& text) {
    if (GameObject* g = go.get())
        if (auto* t = g->GetComponentInChildren<ui::Text>(true)) t->SetText(text);
}
}  // namespace

// Every look sets all four elements, so an old error never lingers into the next step.
void KelvaTwitchViewerOverlay::Look(const char* connecting, bool connect, bool download) {
    // A null text hides the label; SetDownloading reuses the same label with its own words and
    // both buttons off.
    Show(connectingLabel, connecting != nullptr);
    if (connecting) Write(connectingLabel, connecting);
    Show(connectButton, connect);
    Show(downloadButton, download);
    Show(errorLabel, false);
}

void KelvaTwitchViewerOverlay::SetCanConnect() { Look(nullptr, true, false); }
void KelvaTwitchViewerOverlay::SetConnecting() { Look("Connecting...", false, false); }
void KelvaTwitchViewerOverlay::SetCanDownload() { Look(nullptr, false, true); }
void KelvaTwitchViewerOverlay::SetDownloading() { Look("Downloading...", false, false); }

void KelvaTwitchViewerOverlay::ShowError(const std::string& errorString) {
    Write(errorLabel, errorString);
    Show(errorLabel, true);
}

}  // namespace vz::game
