/*
 * Relays calls to the one HUD held in `instance`, so that callers need neither find it nor test
 * for it. The bodies share one pattern: check the handle, then pass the arguments on. Calls made
 * while there is no HUD are dropped and not queued, so a HUD that appears later does not catch up
 * on them. Four setters also store their value before the check, which makes the stored copy
 * independent of whether a HUD exists.
 */
#include "ui/hud/UIManager.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

// The HUD has to exist by this point, since nothing in this class searches again.
void UIManager::Awake() { instance = FindObjectOfType<DesktopUIManager>(true); }

// Takes no target state, unlike the other Toggle calls here, so the outcome depends on what the
// HUD holds at that moment.
void UIManager::ToggleRadialMenu() {
    if (instance) instance->ToggleRadialMenu();
}

void UIManager::CloseRadialMenuIfNecessary() {
    if (instance) instance->CloseRadialMenuIfNecessary();
}

void UIManager::SetLevelTitleString(const std::string& text) {
    if (instance) instance->SetLevelTitleString(text);
}

void UIManager::HideAllForTransition(bool animated) {
    if (instance) instance->HideAllForTransition(animated);
}

void UIManager::ResetToDefaults() {
    if (instance) instance->ResetToDefaults();
}

void UIManager::ShowInGame() {
    if (instance) instance->ShowInGame();
}

// The caller gives the state wanted; nothing is flipped here, and repeating a call sends the same
// value again.
void UIManager::ToggleStartStop(bool value) {
    if (instance) instance->ToggleStartStop(value);
}

void UIManager::SetHighestStress(float value) {
    if (instance) instance->SetHighestStress(value);
}

void UIManager::ToggleTools(bool value) {
    if (instance) instance->ToggleTools(value);
}

void UIManager::ToggleUndo(bool value) {
    if (instance) instance->ToggleUndo(value);
}

void UIManager::ToggleSelectionPanel(bool value) {
    if (instance) instance->ToggleSelectionPanel(value);
}

// --- Tool bar and tutorial highlights ----------------------------------------------------------------

void UIManager::EnableTutorialMode(bool enabled) {
    // Stored ahead of the check, so the flag is right even when no HUD takes the call.
    tutorialMode = enabled;
    if (instance) instance->EnableTutorialMode(enabled);
}

void UIManager::ResetDrawingTools() {
    if (instance) instance->ResetDrawingTools();
}

void UIManager::AddDrawingTool(BrushType brush) {
    if (instance) instance->AddDrawingTool(brush);
}

// `go` is handed on unchecked, null included.
void UIManager::ButtonPressed(GameObject* go, BrushType brush) {
    if (instance) instance->ButtonPressed(go, brush);
}

void UIManager::ManualSelectSegment() {
    if (instance) instance->ManualSelectSegment();
}

void UIManager::ResetToRoad() {
    if (instance) instance->ResetToRoad();
}

void UIManager::TogglePulseAnimationOnStopButton(bool enabled) {
    if (instance) instance->TogglePulseAnimationOnStopButton(enabled);
}

void UIManager::TogglePulseAnimationOnStartButton(bool enabled) {
    if (instance) instance->TogglePulseAnimationOnStartButton(enabled);
}

void UIManager::HighlightTools(bool animate) {
    if (instance) instance->HighlightTools(animate);
}

void UIManager::HighlightBrushType(BrushType brush, bool activated) {
    if (instance) instance->HighlightBrushType(brush, activated);
}

// Separate from HighlightBrushType above: neither call triggers the other here, so a step that
// needs both has to make both.
void UIManager::SetBrushState(BrushType brush, bool enabled) {
    if (instance) instance->SetBrushState(brush, enabled);
}

void UIManager::HighlightToolType(ToolType toolType, bool activated, bool pointUp) {
    if (instance) instance->HighlightToolType(toolType, activated, pointUp);
}

void UIManager::HighlightSidePanelTool(SidePanelToolType t) {
    if (instance) instance->HighlightSidePanelTool(t);
}

void UIManager::HidePointerArrow() {
    if (instance) instance->HidePointerArrow();
}

void UIManager::TogglePulseAnimationOnRetryButton(bool enabled) {
    if (instance) instance->TogglePulseAnimationOnRetryButton(enabled);
}

void UIManager::SetToolState(ToolType toolType, bool enabled) {
    if (instance) instance->SetToolState(toolType, enabled);
}

void UIManager::ToggleSelectionCopyCut(bool value) {
    if (instance) instance->ToggleSelectionCopyCut(value);
}

// Forwarded apart from ToggleSelectionCopyCut, to a HUD method of its own.
void UIManager::ToggleSelectionCut(bool value) {
    if (instance) instance->ToggleSelectionCut(value);
}

void UIManager::ToggleSelectionDelete(bool value) {
    if (instance) instance->ToggleSelectionDelete(value);
}

void UIManager::ToggleSelectionClose(bool value) {
    if (instance) instance->ToggleSelectionClose(value);
}

void UIManager::ToggleClipboardPaste(bool value) {
    if (instance) instance->ToggleClipboardPaste(value);
}

void UIManager::ToggleClipboardClose(bool value) {
    if (instance) instance->ToggleClipboardClose(value);
}

void UIManager::SetClipboardFlipHorizontalEnabled(bool value) {
    if (instance) instance->SetClipboardFlipHorizontalEnabled(value);
}

void UIManager::SetClipboardFlipVerticalEnabled(bool value) {
    if (instance) instance->SetClipboardFlipVerticalEnabled(value);
}

void UIManager::SetBudgetVisble(bool value) {
    if (instance) instance->SetBudgetVisble(value);
}

void UIManager::DisplayNoMoreMoney() {
    if (instance) instance->DisplayNoMoreMoney();
}

void UIManager::DisplayNoMorePieces(const std::string& pieceName) {
    if (instance) instance->DisplayNoMorePieces(pieceName);
}

// No sum is kept here: two calls with 100 send 100 twice, not 200.
void UIManager::UpdateBudgetSpent(int amount) {
    if (instance) instance->UpdateBudgetSpent(amount);
}

void UIManager::SetBudget(int amount) {
    if (instance) instance->SetBudget(amount);
}

// `amount` and `budget` are both plain integers, so swapping them still compiles; keep the order
// the HUD expects.
void UIManager::ShowResourceLimit(BrushType brush, int amount, int budget) {
    if (instance) instance->ShowResourceLimit(brush, amount, budget);
}

void UIManager::HideResourceLimit(BrushType brush) {
    if (instance) instance->HideResourceLimit(brush);
}

void UIManager::ShowTutorialCompletePanel() {
    if (instance) instance->ShowTutorialCompletePanel();
}

// --- Info boxes and the level description -------------------------------------------------------

void UIManager::SetLevelDescriptionTitle(const std::string& text) {
    // The three description texts are stored and sent one by one, so setting one leaves the other
    // two as they were.
    levelDescriptionTitle = text;
    if (instance) instance->SetLevelDescriptionTitle(text);
}

void UIManager::SetLevelDescriptionBudget(const std::string& text) {
    // A finished text, unlike the number SetBudget takes; neither call updates the other here.
    levelDescriptionBudget = text;
    if (instance) instance->SetLevelDescriptionBudget(text);
}

void UIManager::SetLevelDescriptionMaterials(const std::string& text) {
    levelDescriptionMaterials = text;
    if (instance) instance->SetLevelDescriptionMaterials(text);
}

void UIManager::DisplayErrorBoxWithText(const std::string& text) {
    // The automatic hiding and its delay are fixed here; a caller that needs another time can use
    // ShowInfoWithText, which takes both.
    if (instance) instance->DisplayErrorBoxWithText(text, true, 2);
}

void UIManager::ShowInfoWithText(const std::string& text, float x, float y, bool playSound, bool autoHide, int delay) {
    // The two coordinates become one braced position for the HUD. The flags beside them are both
    // bool, so mixing up sound and hiding would go unnoticed by the compiler.
    if (instance) instance->ShowInfoWithText(text, {x, y}, playSound, autoHide, delay);
}

void UIManager::HideInfoBox() {
    if (instance) instance->HideInfoBox();
}

// Carries no text or position; ShowInfoWithText is the call that brings them.
void UIManager::ShowInfoBox() {
    if (instance) instance->ShowInfoBox();
}

void UIManager::ShowLeftInfoWithText(const std::string& text, float x, float y, bool playSound, bool autoHide,
                                     int delay) {
    // Same argument order as ShowInfoWithText, so a change to one signature should be matched in
    // the other.
    if (instance) instance->ShowLeftInfoWithText(text, {x, y}, playSound, autoHide, delay);
}

void UIManager::EnabledInfoBoxSwallow(bool value) {
    if (instance) instance->EnabledInfoBoxSwallow(value);
}

void UIManager::ShowSwipeGesturesPanel(bool value) {
    // No copy of the flag stays here, so this class cannot tell whether the panel is open.
    if (instance) instance->ShowSwipeGesturesPanel(value);
}

}  // namespace vz::game
