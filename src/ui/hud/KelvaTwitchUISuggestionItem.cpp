/*
 * Fills one suggestion row and passes its preview press to the streamer panel found among its
 * parents. SetSuggestion stores the reference that the age label and the preview press read later,
 * so it has to come first. The age text is a snapshot and moves on only when UpdateTimeLabel runs
 * again.
 */
#include "ui/hud/KelvaTwitchUISuggestionItem.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/HudFade.h"
#include "ui/hud/KelvaTwitchUIStreamerPanel.h"

namespace vz::game {

std::string KelvaTwitchUISuggestionItem::AgeLabel(double age) {
    if (age < 5.0) return "Just now";
    if (age < 15.0) return "10s ago";
    if (age < 40.0) return "30s ago";
    // From 40 s the label already rounds up to a minute; past 60 s, 89 s still gives 1m and 100 s
    // gives 2m.
    if (age < 60.0) return "1m ago";
    // Halves go to the even minute (1.5 and 2.5 both read 2), as the default rounding does.
    return std::to_string(static_cast<long long>(std::nearbyint(age / 60.0))) + "m ago";
}

void KelvaTwitchUISuggestionItem::SetSuggestion(const KelvaTwitchClient::SuggestionRef& s) {
    // A null suggestion blanks the name, while UpdateTimeLabel returns early and leaves the age
    // text untouched.
    suggestion_ = s;
    hud::SetLabel(userText, s ? s->infoPacket.username : std::string());
    UpdateTimeLabel();
    ShowOutline(false);
}

void KelvaTwitchUISuggestionItem::ShowOutline(bool value) { hud::SetActive(outline, value); }

void KelvaTwitchUISuggestionItem::Blink() {
    ui::CanvasGroup* group = blinker.get();
    if (!group) return;
    group->SetAlpha(1.0f);
    FadeCanvasGroup(group, 0.0f, 1.0f).SetUpdate(true);
}

void KelvaTwitchUISuggestionItem::UpdateTimeLabel() {
    if (!suggestion_) return;
    hud::SetLabel(whenText, AgeLabel(Time::realtimeSinceStartup() - suggestion_->timeReceived));
}

void KelvaTwitchUISuggestionItem::PreviewButtonPressed() {
    if (auto* panel = GetComponentInParent<KelvaTwitchUIStreamerPanel>(true)) panel->LoadPressedOnSuggestion(suggestion_);
}

}  // namespace vz::game
