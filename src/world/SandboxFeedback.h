#pragma once

#include "levels/LevelToolTarget.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class NodeEditorCanvas;

// What the sandbox's mode switch, the hydraulics controller and the audience loads ask of the HUD.
// One seam, so the switch runs and is tested without a HUD; the default forwards to the scene's HUD
// when it has one and does nothing otherwise.
class SandboxFeedback {
public:
    virtual ~SandboxFeedback() = default;

    virtual void ResetDrawingTools();
    virtual void AddDrawingTool(WorldBehaviourScript::BrushType brush);
    virtual void AnimateForLevelDescriptionDismissal();
    // The undo and clear buttons back on the tool bar.
    virtual void AddUndoAndClearTools() {}
    virtual void ShowPleaseWaitPanel(bool value);
    virtual void ShowSandboxSwitchButton(bool value);
    virtual void SetSandboxSwitchButtonInteractable(bool value);
    virtual void RefreshSaveLoadButtonsInSandbox();
    // The start button takes its running look.
    virtual void ToggleStartStopGUI();
    virtual void SetHydraulicToolEnabled(bool value);
    virtual void HideAllForTransition(bool animated);
    virtual void CloseRadialMenuIfNecessary();
    virtual void SetHydraulicControllerOperationsPanelVisible(bool value);
    // The viewer panel goes to build mode after a streamer payload loaded.
    virtual void KelvaTwitchPayloadRefreshed();

    // The event-graph views: the level description's and the hydraulics controller panel's (none
    // while the HUD has none), and the fitting of one into its container.
    virtual GameObject* LevelDescriptionNodeEditor();
    virtual GameObject* HydraulicsControllerNodeEditor();
    virtual void ResizeNodeEditorContainerCampaign(GameObject* editor);
    // The canvas of a view, on it or below it.
    static NodeEditorCanvas* CanvasOf(GameObject* editor);
};

// A level's parameters hand their tools to the HUD through the world's seam and their budget to
// the world (the sandbox's building mode, a streamer payload's level).
class SandboxToolTarget final : public LevelToolTarget {
public:
    explicit SandboxToolTarget(WorldBehaviourScript& world) : world_(world) {}
    void ResetDrawingTools() override { world_.Sandbox().ResetDrawingTools(); }
    void AddDrawingTool(BrushType brush) override { world_.Sandbox().AddDrawingTool(brush); }
    bool UnlimitedMaterials() const override { return world_.unlimitedMaterials; }
    void SetBudgetAvailable(int32_t amount) override { world_.SetBudgetAvailable(amount); }

private:
    WorldBehaviourScript& world_;
};

}  // namespace vz::game
