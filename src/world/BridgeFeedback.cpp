#include "world/BridgeFeedback.h"

#include "core/SFXManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/LinesCanvasManager.h"

namespace vz::game {

BridgeFeedback::BridgeFeedback(WorldBehaviourScript* world) : world_(world) {}

void BridgeFeedback::UpdateBudgetSpent(int32_t spent) { UIManager::Instance()->UpdateBudgetSpent(spent); }
void BridgeFeedback::SetBudget(int32_t budget) { UIManager::Instance()->SetBudget(budget); }
void BridgeFeedback::ShowResourceLimit(BrushType brush, int32_t used, int32_t budgeted) {
    UIManager::Instance()->ShowResourceLimit(brush, used, budgeted);
}
void BridgeFeedback::HideResourceLimit(BrushType brush) { UIManager::Instance()->HideResourceLimit(brush); }
void BridgeFeedback::DisplayNoMoreMoney() { UIManager::Instance()->DisplayNoMoreMoney(); }
// The HUD plays the error sound with this box.
void BridgeFeedback::DisplayNoMorePieces(const std::string& localizedMaterial) {
    UIManager::Instance()->DisplayNoMorePieces(localizedMaterial);
}
// The HUD's error box hides itself after its usual two seconds.
void BridgeFeedback::DisplayErrorBoxWithText(const std::string& text, bool /*autoHide*/, float /*delay*/) {
    UIManager::Instance()->DisplayErrorBoxWithText(text);
}
// The HUD has no limited-material notice yet.
void BridgeFeedback::ShowLimitedResourceUsedPanelString(const std::string& /*text*/) {}
// The HUD reads the counts from the queue itself.
void BridgeFeedback::UpdateUndoRedoState(bool /*canUndo*/, bool /*canRedo*/) {
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->UpdateUndoRedoState();
}
void BridgeFeedback::ResetToRoad() { UIManager::Instance()->ResetToRoad(); }
void BridgeFeedback::ImplicitStopFromLoading() {
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->ImplicitStopFromLoading();
}
void BridgeFeedback::ResetToDefaults() { UIManager::Instance()->ResetToDefaults(); }

void BridgeFeedback::PlayErrorSound() { SFXManager::Instance()->PlayErrorSound(); }

namespace {
// The level's tutorial as the world found it; none reads as no tutorial.
const TutorialManager* TutorialOf(const WorldBehaviourScript* world) {
    return world ? world->tutorialManager.get() : nullptr;
}
}  // namespace

bool BridgeFeedback::TutorialActive() const {
    const TutorialManager* tutorial = TutorialOf(world_.get());
    return tutorial && tutorial->IsTutorialActive();
}
bool BridgeFeedback::TutorialConstrainsExist() const {
    const TutorialManager* tutorial = TutorialOf(world_.get());
    return tutorial && tutorial->constrainsExist;
}
bool BridgeFeedback::TutorialCanConnectPoints(Vector2 a, Vector2 b, BrushType brush) const {
    const TutorialManager* tutorial = TutorialOf(world_.get());
    return !tutorial || tutorial->CanConnectPoints(a, b, brush);
}
bool BridgeFeedback::TutorialDisablesUndo() const {
    const TutorialManager* tutorial = TutorialOf(world_.get());
    return tutorial && tutorial->disableUndo;
}
bool BridgeFeedback::TutorialDisablesRedo() const {
    const TutorialManager* tutorial = TutorialOf(world_.get());
    return tutorial && tutorial->disableRedo;
}
// The first sequencer tagged "TutorialManager" below the current level starts over.
void BridgeFeedback::ResetTutorial() {
    WorldBehaviourScript* world = world_.get();
    if (!world) return;
    for (GameObject* go : WorldBehaviourScript::FindTagInChildren("TutorialManager", world->currentLevelGroup.get(), true))
        if (auto* tutorial = go->GetComponent<TutorialManager>()) {
            tutorial->ResetTutorial();
            return;
        }
}

std::optional<Vector2> BridgeFeedback::LineTracerClosestPoint(Vector2 p, Vector2 origin, float range, float maxLength) {
    // Only a world asks, and a world has its guide-lines canvas.
    if (!world_) return std::nullopt;
    LinesCanvasManager* lines = LinesCanvasManager::Instance();
    Vector2 point;
    if (!lines->LineTracerIsVisible() || !lines->LineTracerClosestPointOnLineTo(p, range, maxLength, origin, point))
        return std::nullopt;
    return point;
}

}  // namespace vz::game
