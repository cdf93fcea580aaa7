/*
 * Highlights the tools on show; the first toggle message removes its own listener and the
 * highlight, and hiding also switches the highlight off.
 */
#include "tutorial/TutorialEventPulsateTools.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"

namespace vz::game {

void TutorialEventPulsateTools::ShowEvent() {
    Hud().HighlightTools(true);
    Listen(StaticStrings::ToolsToggled, [this] {
        Unlisten(StaticStrings::ToolsToggled);
        Hud().HighlightTools(false);
    });
}

void TutorialEventPulsateTools::HideEvent() { Hud().HighlightTools(false); }

}  // namespace vz::game
