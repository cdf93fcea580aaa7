/*
 * Shows one suggestion at a time and walks the client's queue from it. The stored suggestion is
 * drawn by UpdateUI, which runs on enable and after each step to a neighbour, and does nothing
 * while none is stored. Load, Cancel and a step without a neighbour deactivate the panel but keep
 * the stored reference.
 */
#include "ui/hud/KelvaTwitchUISuggestionPreviewPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/HudWorld.h"

namespace vz::game {

using Client = KelvaTwitchClient;

void KelvaTwitchUISuggestionPreviewPanel::UpdateUI() {
    if (!suggestion_) return;
    Client* client = Client::Current();
    if (ui::Image* image = previewImage.get()) {
        // Zero alpha hides the previous bridge before the new picture is requested; without a HUD
        // world the image stays transparent.
        image->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        if (HudWorld* world = hud ? hud->world() : nullptr) world->MakeBridgePreview(suggestion_->savefile, image);
    }
    hud::SetLabel(userName, suggestion_->infoPacket.username);
    // With no current client both arrows are hidden, as there is no queue to ask for neighbours.
    hud::SetActive(buttonPrev, client && client->HasPrevSuggestionBefore(suggestion_));
    hud::SetActive(buttonNext, client && client->HasNextSuggestionAfter(suggestion_));
}

void KelvaTwitchUISuggestionPreviewPanel::ShowOrClose(const Client::SuggestionRef& s) {
    if (!s) {
        gameObject()->SetActive(false);
        return;
    }
    suggestion_ = s;
    UpdateUI();
}

void KelvaTwitchUISuggestionPreviewPanel::Load() {
    gameObject()->SetActive(false);
    if (Client* client = Client::Current(); client && suggestion_) client->LoadSuggestion(suggestion_);
}

void KelvaTwitchUISuggestionPreviewPanel::Cancel() { gameObject()->SetActive(false); }

// Discarding or muting moves on to the newer neighbour, which is found before the suggestion goes.
void KelvaTwitchUISuggestionPreviewPanel::DropAndMoveOn(void (Client::*drop)(const Client::SuggestionRef&)) {
    Client* client = Client::Current();
    if (!client || !suggestion_) return;
    Client::SuggestionRef next = client->GetSuggestionAfter(suggestion_);
    (client->*drop)(suggestion_);
    // The dropped suggestion stays in suggestion_ until this call replaces it; a null neighbour
    // closes the panel instead.
    ShowOrClose(next);
}

void KelvaTwitchUISuggestionPreviewPanel::Discard() { DropAndMoveOn(&Client::DiscardSuggestion); }
void KelvaTwitchUISuggestionPreviewPanel::Mute() { DropAndMoveOn(&Client::MuteFromSuggestion); }

void KelvaTwitchUISuggestionPreviewPanel::ActionNext() {
    Client* client = Client::Current();
    // A missing client or suggestion counts as having no neighbour, so the panel closes.
    ShowOrClose(client && suggestion_ ? client->GetSuggestionAfter(suggestion_) : nullptr);
}

void KelvaTwitchUISuggestionPreviewPanel::ActionPrev() {
    Client* client = Client::Current();
    ShowOrClose(client && suggestion_ ? client->GetSuggestionBefore(suggestion_) : nullptr);
}

}  // namespace vz::game
