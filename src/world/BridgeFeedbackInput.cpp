// The default building-screen feedback: the HUD's selection, clipboard, tracer and piston-rate
// panels when the scene has a HUD, and the level tutorial's restrictions. The piston-rate panel is
// shown and hidden; it has no text of its own yet. No modal panel counts as open until
// the HUD's modal panels are built.
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/BridgeFeedback.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {
namespace {

DesktopUIManager* Hud() { return UIManager::Instance()->instance.get(); }

void SetShown(const Handle<GameObject>& panel, bool value) {
    if (GameObject* go = panel.get()) go->SetActive(value);
}

}  // namespace

bool BridgeFeedback::TutorialForbids(TutorialRule rule) const {
    if (rule == TutorialRule::Undo) return TutorialDisablesUndo();
    const WorldBehaviourScript* world = world_.get();
    const TutorialManager* tutorial = world ? world->tutorialManager.get() : nullptr;
    if (!tutorial) return false;
    switch (rule) {
        case TutorialRule::Interaction: return tutorial->disableInteraction;
        case TutorialRule::Move: return tutorial->disableMove;
        case TutorialRule::Select: return tutorial->disableSelect;
        case TutorialRule::Drawing: return tutorial->disableDrawing;
        case TutorialRule::Undo: break;
    }
    return false;
}

bool BridgeFeedback::IsSomePanelShowing() const { return false; }

void BridgeFeedback::ShowPistonRatePanelWithText(const std::string& /*text*/) {
    if (DesktopUIManager* hud = Hud()) SetShown(hud->pistonRatePanel, true);
}

void BridgeFeedback::HidePistonRatePanel() {
    if (DesktopUIManager* hud = Hud()) SetShown(hud->pistonRatePanel, false);
}

void BridgeFeedback::ToggleSelectionPanel(bool show) {
    if (DesktopUIManager* hud = Hud()) hud->ToggleSelectionPanel(show);
}

void BridgeFeedback::ToggleSelectionCopyCut(bool enabled) {
    if (DesktopUIManager* hud = Hud()) hud->ToggleSelectionCopyCut(enabled);
}

void BridgeFeedback::ToggleClipboardPanel(bool show) {
    if (DesktopUIManager* hud = Hud()) hud->ToggleClipboardPanel(show);
}

void BridgeFeedback::ShowClipboardDegreeSymbol(float angle) {
    if (DesktopUIManager* hud = Hud()) hud->ShowClipboardDegreeSymbol(angle);
}

void BridgeFeedback::LineTracerCollapseShapes() {
    if (DesktopUIManager* hud = Hud()) hud->LineTracerCollapseShapes();
}

// Through the HUD, so its shapes button shows the shape too.
void BridgeFeedback::LineTracerSetShape(int shape) {
    if (DesktopUIManager* hud = Hud()) hud->LineTracerSetShape(shape);
    else LinesCanvasManager::Instance()->LineTracerSetShape(shape);
}

void BridgeFeedback::LineTracerStartDrawing() {
    if (DesktopUIManager* hud = Hud()) hud->LineTracerStartDrawing();
}

}  // namespace vz::game
