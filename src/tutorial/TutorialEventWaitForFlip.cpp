/*
 * Turns clipboard paste and close off, enables the wanted flip and disables the other, then waits
 * for that flip's broadcast. Hiding removes both possible listeners and the pointer arrow.
 */
#include "tutorial/TutorialEventWaitForFlip.h"

#include "tutorial/TutorialHud.h"

namespace vz::game {

namespace {
constexpr const char* kFlipHorizontal = "FlipHorizontal";
constexpr const char* kFlipVertical = "FlipVertical";
}  // namespace

void TutorialEventWaitForFlip::ShowEvent() {
    using Side = WorldBehaviourScript::SidePanelToolType;
    TutorialHud& hud = Hud();
    hud.ToggleClipboardPaste(false);
    hud.ToggleClipboardClose(false);
    const bool horizontal = flipType == FlipType::Horizontal;
    // A value that is neither flip gets no listener and leaves the flip buttons as they were.
    if (!horizontal && flipType != FlipType::Vertical) return;
    Listen(horizontal ? kFlipHorizontal : kFlipVertical, [this, horizontal] {
        // The flip just made is disabled before NextStep, so this call cannot undo what a
        // following step sets.
        if (horizontal) Hud().SetClipboardFlipHorizontalEnabled(false);
        else Hud().SetClipboardFlipVerticalEnabled(false);
        NextStep();
    });
    hud.SetClipboardFlipHorizontalEnabled(horizontal);
    hud.SetClipboardFlipVerticalEnabled(!horizontal);
    hud.HighlightSidePanelTool(horizontal ? Side::FlipH : Side::FlipV);
}

void TutorialEventWaitForFlip::HideEvent() {
    Unlisten(kFlipHorizontal);
    Unlisten(kFlipVertical);
    Hud().HidePointerArrow();
}

}  // namespace vz::game
