#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

// What tutorial steps change in the HUD: the pointer arrow, button states, the info boxes and the
// tutorial's panels. One seam, so the steps run and are tested without a HUD; the default forwards
// every call to the scene's HUD facade (UIManager), which does nothing without a HUD.
class TutorialHud {
public:
    using BrushType = WorldBehaviourScript::BrushType;
    using ToolType = WorldBehaviourScript::ToolType;
    using SidePanelToolType = WorldBehaviourScript::SidePanelToolType;

    virtual ~TutorialHud() = default;

    // --- Pointer arrow -----------------------------------------------------------------------------
    virtual void HighlightToolType(ToolType tool, bool activated, bool pointUp);
    virtual void HighlightBrushType(BrushType brush, bool activated);
    virtual void HighlightSidePanelTool(SidePanelToolType tool);
    virtual void HidePointerArrow();
    virtual void TogglePulseAnimationOnStartButton(bool enabled);
    virtual void TogglePulseAnimationOnStopButton(bool enabled);
    virtual void TogglePulseAnimationOnRetryButton(bool enabled);
    virtual void HighlightTools(bool animate);

    // --- Containers and buttons ----------------------------------------------------------------------
    virtual void ToggleStartStop(bool value);
    virtual void ToggleTools(bool value);
    virtual void ToggleUndo(bool value);
    // The tool container stays hidden while set.
    virtual void SetForceHideToolsContainer(bool value);
    virtual void SetToolState(ToolType tool, bool enabled);
    virtual void SetBrushState(BrushType brush, bool enabled);

    // --- Info boxes ----------------------------------------------------------------------------------
    virtual void ShowInfoWithText(const std::string& text, Vector2 offset, bool playSound, bool autoHide,
                                  float autoHideDelay);
    virtual void ShowLeftInfoWithText(const std::string& text, Vector2 offset, bool playSound, bool autoHide,
                                      float autoHideDelay);
    // Both boxes.
    virtual void HideInfoBox();
    // The main box again.
    virtual void ShowInfoBox();
    // The touch-swallowing cover over the main box.
    virtual void EnabledInfoBoxSwallow(bool value);

    // --- Panels --------------------------------------------------------------------------------------
    virtual void ShowSwipeGesturesPanel(bool value);
    virtual void ShowTutorialCompletePanel();

    // --- Selection and clipboard side panels ---------------------------------------------------------
    virtual void ToggleSelectionPanel(bool value);
    virtual void ToggleSelectionCopyCut(bool value);
    virtual void ToggleSelectionCut(bool value);
    virtual void ToggleSelectionDelete(bool value);
    virtual void ToggleSelectionClose(bool value);
    virtual void ToggleClipboardPaste(bool value);
    virtual void ToggleClipboardClose(bool value);
    virtual void SetClipboardFlipHorizontalEnabled(bool value);
    virtual void SetClipboardFlipVerticalEnabled(bool value);
};

}  // namespace vz::game
