#pragma once

#include "engine/scene/Component.h"
#include "online/KelvaTwitchClient.h"

namespace vz::ui {
class Image;
}

namespace vz::game {

class DesktopUIManager;

// One suggestion in full: the sender, a picture of the bridge, and load, discard, mute and the way
// to its newer and older neighbours in the client's queue.
class KelvaTwitchUISuggestionPreviewPanel : public Component {
public:
    Handle<GameObject> userName, buttonNext, buttonPrev;
    Handle<ui::Image> previewImage;
    // The HUD whose world draws the bridge.
    Handle<DesktopUIManager> hud;

    void OnEnable() override { UpdateUI(); }
    // Only stores the suggestion; it shows on the next UpdateUI.
    void SetSuggestion(const KelvaTwitchClient::SuggestionRef& s) { suggestion_ = s; }
    const KelvaTwitchClient::SuggestionRef& suggestion() const { return suggestion_; }
    void UpdateUI();

    void Load();
    void Cancel();
    void Discard();
    void Mute();
    // The newer neighbour, or closed when there is none.
    void ActionNext();
    // The older neighbour, or closed when there is none.
    void ActionPrev();

private:
    // Shows s, or closes the panel for none.
    void ShowOrClose(const KelvaTwitchClient::SuggestionRef& s);
    void DropAndMoveOn(void (KelvaTwitchClient::*drop)(const KelvaTwitchClient::SuggestionRef&));
    KelvaTwitchClient::SuggestionRef suggestion_;
};

}  // namespace vz::game
