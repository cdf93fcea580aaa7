#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "online/KelvaTwitchClient.h"

namespace vz::ui {
class CanvasGroup;
}

namespace vz::game {

// One row of the streamer's suggestion list: who sent it, how long ago, and an outline while it is
// the suggestion loaded. Its preview button opens the streamer panel's preview.
class KelvaTwitchUISuggestionItem : public Component {
public:
    Handle<GameObject> userText, whenText, outline;
    Handle<ui::CanvasGroup> blinker;

    void SetSuggestion(const KelvaTwitchClient::SuggestionRef& s);
    const KelvaTwitchClient::SuggestionRef& GetSuggestion() const { return suggestion_; }
    void ShowOutline(bool value);
    // A flash: the blinker at full opacity, fading out in a second.
    void Blink();
    void UpdateTimeLabel();
    void PreviewButtonPressed();

    // The age label for a suggestion `age` real seconds old.
    static std::string AgeLabel(double age);

private:
    KelvaTwitchClient::SuggestionRef suggestion_;
};

}  // namespace vz::game
