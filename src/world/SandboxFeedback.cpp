/*
 * Forwards requests from the sandbox and hydraulics code to the UI. Some calls go straight to the
 * UIManager singleton, while the rest go through Hud to the desktop HUD and do nothing, or return
 * null, when there is none. The class holds no state, so the HUD is looked up again on each call
 * and a replaced one is picked up.
 */
#include "world/SandboxFeedback.h"

#include "creator/node_editor/NodeEditorCanvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Selectable.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// The result can be null, so each caller tests it before use.
DesktopUIManager* Hud() { return UIManager::Instance()->instance.get(); }

}  // namespace

void SandboxFeedback::ResetDrawingTools() { UIManager::Instance()->ResetDrawingTools(); }

void SandboxFeedback::AddDrawingTool(WorldBehaviourScript::BrushType brush) { UIManager::Instance()->AddDrawingTool(brush); }

void SandboxFeedback::AnimateForLevelDescriptionDismissal() {
    if (DesktopUIManager* hud = Hud()) hud->AnimateForLevelDescriptionDismissal();
}

void SandboxFeedback::ShowPleaseWaitPanel(bool value) {
    // The panel is checked separately, since a HUD may exist without one.
    if (DesktopUIManager* hud = Hud())
        if (GameObject* panel = hud->pleaseWaitPanel.get()) panel->SetActive(value);
}

void SandboxFeedback::ShowSandboxSwitchButton(bool value) {
    if (DesktopUIManager* hud = Hud()) hud->ShowSandboxSwitchButton(value);
}

// Changes only whether the button responds; showing it is left to ShowSandboxSwitchButton. Nothing
// happens if the HUD, the button or its Selectable is absent.
void SandboxFeedback::SetSandboxSwitchButtonInteractable(bool value) {
    if (DesktopUIManager* hud = Hud())
        if (GameObject* button = hud->switchToCreatorModeButton.get())
            if (auto* selectable = button->GetComponent<ui::Selectable>()) selectable->SetInteractable(value);
}

void SandboxFeedback::RefreshSaveLoadButtonsInSandbox() {
    if (DesktopUIManager* hud = Hud()) hud->RefreshSaveLoadButtonsInSandbox();
}

void SandboxFeedback::ToggleStartStopGUI() {
    if (DesktopUIManager* hud = Hud()) hud->ToggleStartStopGUI();
}

void SandboxFeedback::SetHydraulicToolEnabled(bool value) {
    if (DesktopUIManager* hud = Hud()) hud->SetHydraulicToolEnabled(value);
}

void SandboxFeedback::HideAllForTransition(bool animated) { UIManager::Instance()->HideAllForTransition(animated); }

void SandboxFeedback::CloseRadialMenuIfNecessary() { UIManager::Instance()->CloseRadialMenuIfNecessary(); }

void SandboxFeedback::SetHydraulicControllerOperationsPanelVisible(bool value) {
    if (DesktopUIManager* hud = Hud()) hud->SetHydraulicContrllerOperationsPanelVisible(value);
}

void SandboxFeedback::KelvaTwitchPayloadRefreshed() {
    if (DesktopUIManager* hud = Hud()) hud->KelvaTwitchPayloadRefreshed();
}

// Null means there is no HUD or the HUD has no editor; CanvasOf accepts that null, so the result
// can be passed to it directly.
GameObject* SandboxFeedback::LevelDescriptionNodeEditor() {
    DesktopUIManager* hud = Hud();
    return hud ? hud->GetNodeEditor() : nullptr;
}

GameObject* SandboxFeedback::HydraulicsControllerNodeEditor() {
    DesktopUIManager* hud = Hud();
    return hud ? hud->GetHydraulicsControllerNodeEditor() : nullptr;
}

void SandboxFeedback::ResizeNodeEditorContainerCampaign(GameObject* editor) {
    // The second argument is fixed to true here, so users of this seam cannot choose it.
    if (DesktopUIManager* hud = Hud()) hud->ResizeNodeEditorContainerCampaign(editor, true);
}

// Static, so a subclass that supplies its own editor objects still finds their canvas in the same
// way.
NodeEditorCanvas* SandboxFeedback::CanvasOf(GameObject* editor) {
    return editor ? editor->GetComponentInChildren<NodeEditorCanvas>(true) : nullptr;
}

}  // namespace vz::game
