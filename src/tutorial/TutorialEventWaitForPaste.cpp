/*
 * Listens to both outcomes of a paste. Success ends selection and pasting and then the step;
 * failure at most shows the hint and leaves the step waiting for another try.
 */
#include "tutorial/TutorialEventWaitForPaste.h"

#include "core/StaticStrings.h"
#include "tutorial/TutorialHud.h"
#include "tutorial/TutorialWorld.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void TutorialEventWaitForPaste::ShowEvent() {
    Listen(StaticStrings::ClipboardPasted, [this] {
        World().InterruptSelectionAndPasting();
        NextStep();
    });
    Listen(StaticStrings::ClipboardPastedFail, [this] {
        // The term is translated at the moment of failure, and each further failure shows the hint
        // again.
        if (!errorText.empty()) Hud().ShowInfoWithText(ScriptLocalization::Get(errorText), Vector2{}, false, false, 0.0f);
    });
}

void TutorialEventWaitForPaste::HideEvent() {
    Unlisten(StaticStrings::ClipboardPasted);
    Unlisten(StaticStrings::ClipboardPastedFail);
}

}  // namespace vz::game
