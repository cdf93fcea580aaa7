/*
 * Turns the release of the pointer into one options update on the streamer panel among the
 * slider's parents.
 */
#include "ui/hud/SliderMouseUp.h"

#include "ui/hud/KelvaTwitchUIStreamerPanel.h"

namespace vz::game {

void SliderMouseUp::OnPointerUp(ui::PointerEventData&) {
    if (auto* panel = GetComponentInParent<KelvaTwitchUIStreamerPanel>(true)) panel->UpdateStreamOptions();
}

}  // namespace vz::game
