/*
 * Passes what a tutorial step changes in the HUD on to the scene's UIManager, one facade call or
 * field write per method, and keeps no state of its own. TutorialManager::Hud() creates this
 * default on first use; an object given to SetHud overrides the same virtual methods and takes the
 * calls instead. The only values changed on the way are those of the two info box texts, whose
 * offset is split into x and y and whose delay is cut to a whole number.
 */
#include "tutorial/TutorialHud.h"

#include "ui/hud/UIManager.h"

namespace vz::game {

namespace {
// Looked up afresh on each call, so no facade pointer is held between calls. Instance() must be
// non-null here, because the result is dereferenced at once.
UIManager& Ui() { return *UIManager::Instance(); }
}  // namespace

// The two flags stand side by side with the same type, so swapping them would still compile; keep
// the order the facade expects.
void TutorialHud::HighlightToolType(ToolType tool, bool activated, bool pointUp) {
    Ui().HighlightToolType(tool, activated, pointUp);
}
void TutorialHud::HighlightBrushType(BrushType brush, bool activated) { Ui().HighlightBrushType(brush, activated); }
void TutorialHud::HighlightSidePanelTool(SidePanelToolType tool) { Ui().HighlightSidePanelTool(tool); }
void TutorialHud::HidePointerArrow() { Ui().HidePointerArrow(); }
void TutorialHud::TogglePulseAnimationOnStartButton(bool enabled) { Ui().TogglePulseAnimationOnStartButton(enabled); }
void TutorialHud::TogglePulseAnimationOnStopButton(bool enabled) { Ui().TogglePulseAnimationOnStopButton(enabled); }
void TutorialHud::TogglePulseAnimationOnRetryButton(bool enabled) { Ui().TogglePulseAnimationOnRetryButton(enabled); }
void TutorialHud::HighlightTools(bool animate) { Ui().HighlightTools(animate); }

void TutorialHud::ToggleStartStop(bool value) { Ui().ToggleStartStop(value); }
void TutorialHud::ToggleTools(bool value) { Ui().ToggleTools(value); }
void TutorialHud::ToggleUndo(bool value) { Ui().ToggleUndo(value); }
// A plain field write, unlike its neighbours: it calls nothing on the facade, and the value stays
// until something writes it again.
void TutorialHud::SetForceHideToolsContainer(bool value) { Ui().forceHideToolsContainer = value; }
void TutorialHud::SetToolState(ToolType tool, bool enabled) { Ui().SetToolState(tool, enabled); }
void TutorialHud::SetBrushState(BrushType brush, bool enabled) { Ui().SetBrushState(brush, enabled); }

void TutorialHud::ShowInfoWithText(const std::string& text, Vector2 offset, bool playSound, bool autoHide,
                                   float autoHideDelay) {
    // The cast drops the fraction, so a delay of 2.5 arrives as 2 and one of 0.9 as 0.
    Ui().ShowInfoWithText(text, offset.x, offset.y, playSound, autoHide, static_cast<int>(autoHideDelay));
}
void TutorialHud::ShowLeftInfoWithText(const std::string& text, Vector2 offset, bool playSound, bool autoHide,
                                       float autoHideDelay) {
    Ui().ShowLeftInfoWithText(text, offset.x, offset.y, playSound, autoHide, static_cast<int>(autoHideDelay));
}
void TutorialHud::HideInfoBox() { Ui().HideInfoBox(); }
void TutorialHud::ShowInfoBox() { Ui().ShowInfoBox(); }
void TutorialHud::EnabledInfoBoxSwallow(bool value) { Ui().EnabledInfoBoxSwallow(value); }

void TutorialHud::ShowSwipeGesturesPanel(bool value) { Ui().ShowSwipeGesturesPanel(value); }
void TutorialHud::ShowTutorialCompletePanel() { Ui().ShowTutorialCompletePanel(); }

// Nothing is combined at this level: the panel and its buttons are switched by separate calls.
void TutorialHud::ToggleSelectionPanel(bool value) { Ui().ToggleSelectionPanel(value); }
void TutorialHud::ToggleSelectionCopyCut(bool value) { Ui().ToggleSelectionCopyCut(value); }
void TutorialHud::ToggleSelectionCut(bool value) { Ui().ToggleSelectionCut(value); }
void TutorialHud::ToggleSelectionDelete(bool value) { Ui().ToggleSelectionDelete(value); }
void TutorialHud::ToggleSelectionClose(bool value) { Ui().ToggleSelectionClose(value); }
void TutorialHud::ToggleClipboardPaste(bool value) { Ui().ToggleClipboardPaste(value); }
void TutorialHud::ToggleClipboardClose(bool value) { Ui().ToggleClipboardClose(value); }
void TutorialHud::SetClipboardFlipHorizontalEnabled(bool value) { Ui().SetClipboardFlipHorizontalEnabled(value); }
void TutorialHud::SetClipboardFlipVerticalEnabled(bool value) { Ui().SetClipboardFlipVerticalEnabled(value); }

}  // namespace vz::game
