/*
 * Unlocks the remaining HUD controls at once, then waits for the win, which leads to the panel and
 * the closing broadcast.
 */
#include "tutorial/TutorialEventTutorialComplete.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventTutorialComplete::ShowEvent() {
    Listen(StaticStrings::LevelWon, [this] { LevelWon(); });
    Hud().SetToolState(WorldBehaviourScript::ToolType::TracerFillSlider, true);
    Hud().SetClipboardFlipHorizontalEnabled(true);
    Hud().SetClipboardFlipVerticalEnabled(true);
}

// The panel is requested before the broadcast goes out to the listeners of TutorialComplete.
void TutorialEventTutorialComplete::LevelWon() {
    Hud().ShowTutorialCompletePanel();
    Messenger::Broadcast(StaticStrings::TutorialComplete);
}

}  // namespace vz::game
