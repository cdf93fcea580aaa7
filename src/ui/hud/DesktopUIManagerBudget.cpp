// The HUD's budget read-outs, pieces-left badges and the small panels the rest of the game opens:
// unlocked materials, vehicles and features, workshop submission, upload progress and the
// one-line switches.
#include <cmath>
#include <cstdlib>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "engine/math/Format.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "levels/LevelManager.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game {

using hud::IsActive;
using hud::OutlineOf;
using hud::SetActive;
using hud::SetInteractable;
using hud::SetLabel;

// --- Budget ------------------------------------------------------------------------------------------

void DesktopUIManager::SetBudget(int amount) {
    // Zero or a negative amount means no limit: 5000 is printed as a grouped dollar figure, 0 as
    // the localized word. UpdateBudgetSpent follows the same convention, so the two must change
    // together.
    const std::string value = amount > 0 ? ": $" + Format::Grouped(static_cast<int64_t>(amount))
                                         : ": " + ScriptLocalization::Get("Unlimited");
    SetLabel(budgetLabel, ScriptLocalization::Get("Budget") + value);
    // The new limit is stored without repeating the comparison; the text colour and the
    // over-budget panel follow at the next UpdateBudgetSpent.
    budgetAvailable = amount;
}

// This switches the spent amount that UpdateBudgetSpent writes; the label with the limit,
// budgetLabel, is not touched.
void DesktopUIManager::SetBudgetVisble(bool value) { SetActive(balanceLabel, value); }

void DesktopUIManager::UpdateBudgetSpent(int amount) {
    // The amount is widened before the sign is dropped, because the absolute value of the lowest
    // int does not fit an int. An amount of -300 reads as 300 here, while budgetSpent keeps the
    // sign.
    SetLabel(balanceLabel, "$ " + Format::Grouped(std::llabs(static_cast<long long>(amount))));
    budgetSpent = amount;
    // Spending the budget exactly is still within it: with 10000 available, 10000 stays green and
    // 10001 turns red and opens the panel. An unlimited budget, 0 or less, cannot be exceeded.
    const bool over = budgetAvailable > 0 && amount > budgetAvailable;
    if (GameObject* label = balanceLabel.get())
        if (ui::Text* t = label->GetComponentInChildren<ui::Text>(true)) t->SetColor(over ? redTextColor : greenTextColor);
    SetActive(overBudgetPanel, over);
}

void DesktopUIManager::DisplayNoMorePieces(const std::string& pieceName) {
    DisplayErrorBoxWithText(ScriptLocalization::Get("CantCreateAnymoreX") + ": " + pieceName, true, 2);
    // Once more on top of the error box's own: running out of a material is worth two beeps.
    SFXManager::Instance()->PlayErrorSound();
}

// Uses the same box settings as DisplayNoMorePieces, but without the second beep.
void DesktopUIManager::DisplayNoMoreMoney() { DisplayErrorBoxWithText(ScriptLocalization::Get("Out of money!"), true, 2); }

void DesktopUIManager::ShowResourceLimit(BrushType brushType, int amount, int budget) {
    OutlineButton* outline = OutlineOf(GetButtonForBrushType(brushType));
    if (!outline) return;
    // A budget of 0 hides the badge, so it does not read as "0 left". A material that has been
    // used up has a budget above 0 and does show 0.
    if (budget == 0) {
        outline->SetAmountBadgeVisible(false);
        return;
    }
    // The badge counts what is left, not what is used: 7 placed out of 10 shows 3.
    outline->SetAmountBadgeText(std::to_string(budget - amount));
    outline->SetAmountBadgeVisible(true);
}

void DesktopUIManager::HideResourceLimit(BrushType brushType) {
    if (OutlineButton* outline = OutlineOf(GetButtonForBrushType(brushType))) outline->SetAmountBadgeVisible(false);
}

// --- Unlocks -----------------------------------------------------------------------------------------

void DesktopUIManager::ShowNewMaterialPanel(const std::string& materialName, ui::UiSpritePtr icon,
                                            const std::string& materialDescription, const std::string& strenghText,
                                            const std::string& lengthText, const std::string& costText) {
    SetActive(newMaterialPanel, true);
    SetLabel(newMaterialName, materialName);
    SetLabel(newMaterialDescription, materialDescription);
    SetLabel(newMaterialLength, lengthText);
    SetLabel(newMaterialStrength, strenghText);
    SetLabel(newMaterialCost, costText);
    // A material without an icon shows none, not a blank white square.
    if (GameObject* go = newMaterialIcon.get())
        if (ui::Image* image = go->GetComponent<ui::Image>()) {
            // The icon is tested before it is moved into the image; in the other order the test
            // could look at a pointer that has already been emptied.
            image->SetEnabled(icon != nullptr);
            image->SetSprite(std::move(icon));
        }
}

void DesktopUIManager::CloseNewMaterialPanel() { SetActive(newMaterialPanel, false); }

void DesktopUIManager::ShowNewVehiclePanel(const std::string& vehicleName, const Prefab& vehicleTemplate,
                                           const std::string& vehicleDescription) {
    SetActive(newVehiclePanel, true);
    SetLabel(newVehicleName, vehicleName);
    SetLabel(newVehicleDescription, vehicleDescription);
    // A second panel must not leave the first preview behind in the container.
    if (GameObject* old = newVehicleInstance.get()) Destroy(old);
    // The handle is cleared before the early returns below, so a missing template or container
    // leaves the panel with its name and description, no preview and no stale handle.
    newVehicleInstance = nullptr;
    GameObject* container = newVehicleContainer.get();
    if (!vehicleTemplate || !container) return;
    GameObject* copy = vehicleTemplate.Instantiate(container->transform());
    if (!copy) return;
    newVehicleInstance = copy;
    ui::RectTransform* rect = ui::RectTransform::Of(copy);
    // Whatever placement the template brings along is overwritten here. The scale counts in the
    // container's own space: a vehicle 2 units long becomes 64 units long.
    rect->SetAnchoredPosition({0.0f, 0.0f});
    copy->transform()->SetLocalPosition({0.0f, 0.0f, -100.0f});
    copy->transform()->SetLocalScale({32.0f, 32.0f, 32.0f});
    copy->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    // A preview stands still and touches nothing: nothing of it may fall or drive away, and the
    // copy, blown up to the panel's scale, must not strike the bridge or the level in the world.
    for (Rigidbody2D* body : copy->GetComponentsInChildren<Rigidbody2D>(true)) body->SetIsKinematic(true);
    for (Collider2D* collider : copy->GetComponentsInChildren<Collider2D>(true)) collider->SetEnabled(false);
    // The layer is set through the whole hierarchy, because the vehicle's parts are objects with
    // layers of their own.
    copy->SetLayerRecursively(LayerMask::NameToLayer("UI"));
}

void DesktopUIManager::CloseNewVehiclePanel() {
    // The preview lives as long as the panel is open. Clearing the handle as well means the next
    // ShowNewVehiclePanel finds nothing old to destroy.
    if (GameObject* preview = newVehicleInstance.get()) Destroy(preview);
    newVehicleInstance = nullptr;
    SetActive(newVehiclePanel, false);
}

void DesktopUIManager::ToggleJumpLevelPanel() { SetActive(jumpLevelPanel, !IsActive(jumpLevelPanel)); }

void DesktopUIManager::UnlockShowStress() {
    SetActive(explainStressPanel, true);
    // The option itself becomes visible here, whereas UnlockToggleGrid makes its option clickable.
    // Closing the explanation hides just the panel and leaves the option unlocked.
    SetActive(optionWeight, true);
}

void DesktopUIManager::CloseExplainStressPanel() { SetActive(explainStressPanel, false); }

void DesktopUIManager::UnlockToggleGrid() {
    SetActive(explainGridPanel, true);
    SetInteractable(optionGrid, true);
}

void DesktopUIManager::CloseExplainGridPanel() { SetActive(explainGridPanel, false); }
void DesktopUIManager::ShowTutorialCompletePanel() { SetActive(tutorialCompletePanel, true); }
void DesktopUIManager::CloseTutorialCompletePanel() { SetActive(tutorialCompletePanel, false); }

// --- Workshop and sandbox ---------------------------------------------------------------------------

void DesktopUIManager::ShowWorkshopSubmissionPanel() {
    SetActive(workshopSubmissionPanel, true);
    SetActive(workshopSubmittingPanel, true);
}

// Hides the outer panel alone. The submitting panel keeps its own active state, which
// ShowWorkshopSubmissionPanel sets again on the next attempt.
void DesktopUIManager::CancelWorkshopSubmission() { SetActive(workshopSubmissionPanel, false); }

void DesktopUIManager::WorkshopSubmissionFailed() {
    // The submission panel is closed before the result appears. Failure and success share one
    // result panel, so each of them writes its own text and none is left from an earlier attempt.
    CancelWorkshopSubmission();
    SetActive(workshopSubmissionStatePanel, true);
    SFXManager::Instance()->PlayErrorSound();
    SetLabel(workshopSubmissionStatePanel, ScriptLocalization::Get("WorkshopSubmissionError"));
}

void DesktopUIManager::WorkshopSubmissionSucceeded() {
    CancelWorkshopSubmission();
    SetActive(workshopSubmissionStatePanel, true);
    SFXManager::Instance()->PlayWinSound();
    SetLabel(workshopSubmissionStatePanel, ScriptLocalization::Get("WorkshopSubmissionOk"));
}

void DesktopUIManager::ToggleWorkshopCannotSubmit(bool value) { SetActive(workshopCannotSubmit, value); }

void DesktopUIManager::OpenWorkshopPanel() { VuzazevOverlay::Instance()->ShowWorkshopBrowser(true); }

void DesktopUIManager::SetSandboxSwitchButtonInteractable(bool value) {
    GameObject* holder = switchToCreatorModeButton.get();
    // A button that is switched off is left alone, so a change made while it is hidden is not
    // remembered for later.
    if (!holder || !holder->activeSelf()) return;
    if (ui::Selectable* s = holder->GetComponentInChildren<ui::Selectable>(true)) s->SetInteractable(value);
}

// Ends a wait: the switch button can be used again and the panel opened by
// ShowPleaseWaitPanel(true) goes away.
void DesktopUIManager::WaterBodyCreated() {
    SetSandboxSwitchButtonInteractable(true);
    SetActive(pleaseWaitPanel, false);
}

void DesktopUIManager::ShowPleaseWaitPanel(bool value) { SetActive(pleaseWaitPanel, value); }
void DesktopUIManager::ToggleSteamOnlyPanel(bool value) { SetActive(steamOnlyPanel, value); }

// --- Expo and competition ------------------------------------------------------------------------------

void DesktopUIManager::ToggleExpoPanel(bool value) {
    // Asking for the state the panel already has does nothing, so a repeated hide does not reach
    // the timer reset below.
    if (IsActive(expoTimerPanel) == value) return;
    // In levels of this category the panel keeps its state, and the test stops hiding as well as
    // showing.
    if (world_ && world_->LevelCategory() == LevelManager::LevelCategory::Other) return;
    SetActive(expoTimerPanel, value);
    // The accumulated time is dropped on hiding, so the next showing starts from zero.
    if (!value) expoTimerAccumulator = 0.0f;
}

void DesktopUIManager::ToggleCompetitionEndPanel(bool value) {
    SetActive(competitionEndPanel, value);
    // Closing this panel also leaves the level, so passing false is not a plain way to make sure
    // that the panel is hidden.
    if (!value) LevelManager::Instance()->LoadMainMenu();
}

void DesktopUIManager::SubmitCompetitionEntry(const std::string&) { SetActive(competitionSubmissionPanel, false); }

// --- Upload progress --------------------------------------------------------------------------------

void DesktopUIManager::ShowUploadingBox() {
    SetActive(uploadingBox, true);
    // The bar keeps its scale from the last upload, so it is set back to empty whenever the box
    // opens.
    UploadPNGProgress(0.0f);
}

void DesktopUIManager::UploadPNGProgress(float v) {
    // Progress is a fraction used directly as the horizontal scale: 0.25 draws a quarter of the
    // bar and 1 the full width. The value is not clamped, so callers have to keep it between 0 and
    // 1.
    if (GameObject* bar = uploadingBoxProgress.get()) bar->transform()->SetLocalScale({v, 1.0f, 1.0f});
}

void DesktopUIManager::HideUploadingBox() { SetActive(uploadingBox, false); }

// --- One-line switches --------------------------------------------------------------------------------

void DesktopUIManager::ToggleOptionsPanel(bool value) {
    SetActive(optionsPanel, value);
    // The options collapse on opening as well as on closing, so the panel does not reappear with
    // the expanded part left from last time.
    CollapseOptions();
}

void DesktopUIManager::ShowPistonRatePanelWithText(const std::string& text) {
    SetActive(pistonRatePanel, true);
    SetLabel(pistonRatePanel, text);
}

void DesktopUIManager::HidePistonRatePanel() { SetActive(pistonRatePanel, false); }

void DesktopUIManager::TogglePiecesRemovedPanel(bool value) {
    SetActive(piecesRemovedPanel, value);
    // The player's choice is read when the panel closes, not when the toggle is clicked. A call
    // with false stores it even if the panel was not open, and a missing toggle stores false,
    // which keeps the notification on.
    if (value) return;
    GameObject* go = piecesRemovedToggle.get();
    const ui::Toggle* toggle = go ? go->GetComponentInChildren<ui::Toggle>(true) : nullptr;
    SettingsManager::Instance()->SetSuppressPiecesRemovedNotification(toggle && toggle->isOn());
}

void DesktopUIManager::ShowHelp() {
    // The options are collapsed first, so they are not still expanded when the player returns from
    // the manual.
    CollapseOptions();
    VuzazevOverlay::Instance()->ShowManual(true);
}

}  // namespace vz::game
