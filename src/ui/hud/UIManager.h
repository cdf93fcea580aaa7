#pragma once

#include <string>

#include "core/Singleton.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {

// The HUD's facade for the world controller, the level parameters and the tutorial: it finds the
// scene's HUD once, when it is created, and forwards each call to it. Without a HUD every call does
// nothing. Calls whose HUD side comes with the tool bar, panels and budget labels do nothing yet.
class UIManager : public Singleton<UIManager> {
public:
    using BrushType = WorldBehaviourScript::BrushType;

    Handle<DesktopUIManager> instance;
    // Written by the tutorial; nothing reads it.
    bool forceHideToolsContainer = false;
    // What the world last told the HUD, kept until the HUD's panels show it.
    bool tutorialMode = false;
    std::string levelDescriptionTitle;
    std::string levelDescriptionBudget;
    std::string levelDescriptionMaterials;

    void Awake() override;

    void ToggleRadialMenu();
    void CloseRadialMenuIfNecessary();
    void SetLevelTitleString(const std::string& text);
    void ShowLevelDescription(const std::string&, const std::string&) {}
    void HideAllForTransition(bool animated);
    void ResetToDefaults();
    void ShowInGame();
    void ToggleStartStop(bool value);
    void SetHighestStress(float value);
    void ToggleTools(bool value);
    void ToggleUndo(bool value);

    void EnableTutorialMode(bool enabled);
    void ResetDrawingTools();
    void AddDrawingTool(BrushType brush);
    void ButtonPressed(GameObject* go, BrushType brush);
    void SetBudgetVisble(bool value);
    // Kept here too (the world's tests read them) and shown on the HUD's description.
    void SetLevelDescriptionTitle(const std::string& text);
    void SetLevelDescriptionBudget(const std::string& text);
    void SetLevelDescriptionMaterials(const std::string& text);
    void ManualSelectSegment();
    // Hides itself after 2 seconds.
    void DisplayErrorBoxWithText(const std::string& text);
    void DisplayNoMoreMoney();
    void DisplayNoMorePieces(const std::string& pieceName);
    void UpdateBudgetSpent(int amount);
    void SetBudget(int amount);
    void ResetToRoad();
    void ShowResourceLimit(BrushType brush, int amount, int budget);
    void HideResourceLimit(BrushType brush);
    void ShowInfoWithText(const std::string& text, float x, float y, bool playSound, bool autoHide, int delay);
    void HideInfoBox();
    void ShowInfoBox();
    void TogglePulseAnimationOnStopButton(bool enabled);
    void TogglePulseAnimationOnStartButton(bool enabled);
    void HighlightTools(bool animate);
    void HighlightBrushType(BrushType brush, bool activated);
    void SetBrushState(BrushType brush, bool enabled);

    // --- Tutorial steps: the pointer arrow, tool states, info boxes and side-panel buttons ---------
    using ToolType = WorldBehaviourScript::ToolType;
    using SidePanelToolType = WorldBehaviourScript::SidePanelToolType;
    void HighlightToolType(ToolType toolType, bool activated, bool pointUp);
    void HighlightSidePanelTool(SidePanelToolType t);
    void HidePointerArrow();
    void TogglePulseAnimationOnRetryButton(bool enabled);
    void SetToolState(ToolType toolType, bool enabled);
    void ShowLeftInfoWithText(const std::string& text, float x, float y, bool playSound, bool autoHide, int delay);
    void EnabledInfoBoxSwallow(bool value);
    void ShowSwipeGesturesPanel(bool value);
    void ShowTutorialCompletePanel();
    void ToggleSelectionPanel(bool value);
    void ToggleSelectionCopyCut(bool value);
    void ToggleSelectionCut(bool value);
    void ToggleSelectionDelete(bool value);
    void ToggleSelectionClose(bool value);
    void ToggleClipboardPaste(bool value);
    void ToggleClipboardClose(bool value);
    void SetClipboardFlipHorizontalEnabled(bool value);
    void SetClipboardFlipVerticalEnabled(bool value);
};

}  // namespace vz::game
