/*
 * Runs the level's HUD. Buttons, hotkeys and bus messages end in the same methods, which ask the
 * world behind world_ to act and then set the widgets from its answer. Awake makes sure there is a
 * world, Start sets the widgets and subscribes, and OnDestroy undoes both. Update polls the keys
 * in a fixed order in which an earlier match can end the frame's handling. The speed has two
 * separate counters, speedIndex for the steps and speed for a percentage.
 */
#include "ui/hud/DesktopUIManager.h"

#include <cmath>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Hotkeys.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/ScriptLocalization.h"
#include "ui/hud/HudControls.h"
#include "ui/hud/LiveStressIndicator.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/hud/QuickAccessWheel.h"
#include "ui/hud/RadialMenuManager.h"
#include "ui/hud/TouchSpeedController.h"
#include "ui/hud/WorldControllerLink.h"
#include "ui/widgets/OutlineButton.h"

namespace vz::game {
namespace {

using Action = SettingsManager::KeyMapAction;
using ui::Hotkeys;

using hud::DropdownOf;
using hud::IsActive;
using hud::IsInteractable;
using hud::SetActive;
using hud::SetHighlighted;
using hud::SetInteractable;
using hud::SetLabel;

// The binding is looked up at each call instead of being stored here, so the HUD has no copy that
// could go stale when the player changes a key.
bool KeyDown(Action a) { return Hotkeys::GetKeyDown(static_cast<KeyCode>(SettingsManager::Instance()->KeyCodeForKeyAction(a))); }
bool KeyUp(Action a) { return Hotkeys::GetKeyUp(static_cast<KeyCode>(SettingsManager::Instance()->KeyCodeForKeyAction(a))); }

// Time scales are compared after rounding to hundredths, so float error does not matter: 0.2 and
// 0.2001 both round to 20, while 0.2 and 0.21 do not match.
bool SameHundredth(float a, float b) { return std::nearbyint(a * 100.0f) == std::nearbyint(b * 100.0f); }

}  // namespace

DesktopUIManager::DesktopUIManager() {
    // speed is a percentage. speedIndex counts the steps from 1, so 3 is the middle entry of five,
    // and 0 stands for paused.
    speed = 100;
    speedIndex = 3;
}

void DesktopUIManager::Awake() {
    // A world set before Awake is kept; otherwise the manager makes its own link. world_ does not
    // own what it points to, ownWorld_ does.
    if (!world_) {
        ownWorld_ = std::make_unique<WorldControllerLink>();
        world_ = ownWorld_.get();
    }
}

// --- Life ---------------------------------------------------------------------------------------------

void DesktopUIManager::Start() {
    selectedTool = buildRoad;
    ResetToDefaults();
    UpdateLevelInfoButton();
    SetActive(uploadingBox, false);
    abortShiftHotkey = false;

    const bool tutorial = IsTutorial();
    for (const Handle<GameObject>* option : {&optionGrid, &optionWeight, &optionAutoTriangulate, &optionAutoDraw})
        SetInteractable(*option, !tutorial);
    SettingsManager* settings = SettingsManager::Instance();
    SetHighlighted(optionGrid, settings->gridSnap);
    // A tutorial shows these two options as on whatever the settings say, and the loop above has
    // locked them, so the player cannot turn them off.
    SetHighlighted(optionAutoTriangulate, settings->autoTriangulateEnabled || tutorial);
    SetHighlighted(optionAutoDraw, settings->autoDrawEnabled || tutorial);
    SetActive(secondaryTouchIndicator, false);
    if (!tutorial) SetHighlighted(optionWeight, settings->showStress == 1);

    SetActive(workshopPanelButton, world_ && world_->LevelFileType() == LevelManager::FileType::WorkshopItem);
    UpdateUndoRedoState();

    ShowShapeState(settings->sagTensionPreset != 0);

    // The audience panels are hidden before StartAudience runs, so one that it shows stays
    // visible.
    for (const Handle<GameObject>* panel : {&kelvaTwitchViewerToolBar, &kelvaTwitchDebugPanel, &kelvaTwitchStreamerPanel,
                                            &kelvaTwitchRefreshButton, &kelvaTwitchViewerPanel})
        SetActive(*panel, false);
    CollapseOptions();
    AddListeners();
    StartAudience();
}

// Every listener of the HUD with its handler, so adding and removing cannot drift apart.
template <typename Visit>
void DesktopUIManager::ForEachListener(Visit&& visit) {
    // One line per message serves both adding and removing. The visitor takes the method as auto
    // because handlers may differ in their arguments, so a new message needs no change elsewhere.
    visit(StaticStrings::LevelFailed, &DesktopUIManager::ShowLevelFailed);
    visit(StaticStrings::SteamWorkshopSubmissionFail, &DesktopUIManager::WorkshopSubmissionFailed);
    visit(StaticStrings::SteamWorkshopSubmissionSuccess, &DesktopUIManager::WorkshopSubmissionSucceeded);
    visit(StaticStrings::WaterBodyCreated, &DesktopUIManager::WaterBodyCreated);
    visit(StaticStrings::GIFUploadPercentage, &DesktopUIManager::UploadPNGProgress);
    visit(StaticStrings::KelvaTwitchUpdateStreamerStats, &DesktopUIManager::KelvaTwitchUpdateStreamerStats);
}

void DesktopUIManager::AddListeners() {
    ForEachListener([this](std::string_view name, auto method) { Messenger::AddListener(name, this, method); });
    listening_ = true;
}

void DesktopUIManager::RemoveListeners() {
    // Nothing was registered if the object goes before Start ran, and the flag also keeps a second
    // call from removing twice.
    if (!listening_) return;
    ForEachListener([this](std::string_view name, auto method) { Messenger::RemoveListener(name, this, method); });
    listening_ = false;
}

void DesktopUIManager::OnDestroy() {
    RemoveListeners();
    StopAudience();
    // The world is let go last, so StopAudience can still use it.
    world_ = nullptr;
}

void DesktopUIManager::ResetToDefaults() {
    SetActive(buttonStart, true);
    SetActive(buttonStop, false);
    SetActive(buttonPause, false);
    PauseButtonSetHighlighted(false);
    // The clock is set directly rather than through the world, so the reset also works before
    // there is one.
    Time::SetTimeScale(1.0f);
    SelectRoad();
    UpdateUndoRedoState();
    LineTracerClear();
    SetInteractable(optionInstantReplay, false);
    SetInteractable(optionPointOfView, false);
    const bool tutorial = IsTutorial();
    for (const Handle<GameObject>* option : {&optionGrid, &optionWeight, &optionAutoTriangulate, &optionAutoDraw})
        SetInteractable(*option, !tutorial);
    for (const Handle<GameObject>* button : {&selectClose, &clipboardClose, &clipboardFlipH, &clipboardFlipV}) {
        if (GameObject* go = button->get())
            if (auto* outline = go->GetComponent<OutlineButton>()) outline->SetTextEnabled(true);
        SetInteractable(*button, true);
    }
    ClearStreamerPanelLists();
}

void DesktopUIManager::UpdateLevelInfoButton() {
    const bool tutorial = IsTutorial();
    SetInteractable(levelInfoButton, !tutorial);
    SetInteractable(optionLoad, !tutorial);
    SetInteractable(optionSave, !tutorial);
}

bool DesktopUIManager::IsSomePanelShowing() const {
    // A panel missing from this list's handles counts as showing, so an incompletely set up HUD
    // keeps Update from reaching the tool keys. The two lists differ on purpose of use: the level
    // description must exist but does not block when open, while the notification box blocks when
    // open but may be missing.
    for (const Handle<GameObject>* required :
         {&levelDescriptionPanel, &levelFailedPanel, &confirmClearPanel, &levelCompletePanel, &savePanel, &loadPanel,
          &newMaterialPanel, &newVehiclePanel, &jumpLevelPanel, &infoPanelSwallow, &optionsPanel,
          &workshopSubmissionPanel})
        if (!*required) return true;
    for (const Handle<GameObject>* modal :
         {&levelFailedPanel, &confirmClearPanel, &levelCompletePanel, &savePanel, &loadPanel, &newMaterialPanel,
          &newVehiclePanel, &jumpLevelPanel, &infoPanelSwallow, &optionsPanel, &workshopSubmissionPanel,
          &notificationBox})
        if (IsActive(*modal)) return true;
    return false;
}

void DesktopUIManager::ToggleRadialMenu() {
    if (QuickAccessWheel* wheel = quickWheel.get()) wheel->Toggle();
}

void DesktopUIManager::CloseRadialMenuIfNecessary() {
    // The HUD may have either wheel, both or none, so each is asked on its own.
    if (QuickAccessWheel* wheel = quickWheel.get()) wheel->CloseIfNecessary();
    if (RadialMenuManager* menu = radialMenu.get()) menu->CloseRadialMenuIfNecessary();
}

bool DesktopUIManager::IsToolWheelOpen() const {
    return (quickWheel && quickWheel->m_bOpen) || (radialMenu && radialMenu->IsRadialMenuOpen());
}

// --- Start and stop -----------------------------------------------------------------------------------

void DesktopUIManager::GUIStartStop() {
    if (!CanStart()) return;
    if (IsActive(infoPanelSwallow) || IsActive(savePanel) || IsActive(confirmClearPanel)) return;
    if (ShouldBlockSpaceBar() || world_->IsReplayEditorShowing()) return;
    // The choice follows the world's state, not which button is visible, so a key press cannot act
    // on a button that is out of date.
    if (world_->IsSimulating()) StopPressed();
    else StartPressed();
}

void DesktopUIManager::StartPressed() {
    if (!world_ || world_->IsCameraAnimating() || !world_->CanStartSimulation() || IsActive(infoPanelSwallow)) return;
    if (IsActive(hydraulicsController)) ReselectSelectedTool();
    SetActive(pistonRatePanel, false);
    CloseRadialMenuIfNecessary();
    SetActive(buttonStart, false);
    SetActive(buttonStop, true);
    SetActive(buttonPause, true);
    // A tutorial leaves the start button's dropdown closed during the run.
    if (!IsTutorial())
        if (OptionsDropdownButton* options = DropdownOf(buttonStart)) options->ToggleToState(true);
    PauseButtonSetHighlighted(false);
    world_->StartSimulation();
    SetActive(switchToCreatorModeButton, false);
    SetInteractable(optionInstantReplay, true);
    SetInteractable(optionPointOfView, true);
    SlideOutBuildBar(kBarSlideDuration);
    if (liveStressIndicator) liveStressIndicator->AnimateIn();
}

void DesktopUIManager::StopPressed() {
    // The pending panel is cancelled before the checks, so even a stop that is then refused keeps
    // the level complete panel from popping up later.
    CancelPendingLevelComplete();
    if (!world_ || world_->IsCameraAnimating() || !world_->CanStartSimulation() || IsActive(infoPanelSwallow)) return;
    SetActive(levelDescriptionPanel, false);
    // The stars belong to the run that earned them.
    SetActive(levelCompleteStarsPanel, false);
    PauseButtonSetHighlighted(false);
    SetActive(buttonStart, true);
    SetInteractable(optionInstantReplay, false);
    if (OptionsDropdownButton* options = DropdownOf(buttonStart)) options->ToggleToState(false);
    SetActive(buttonStop, false);
    SetActive(buttonPause, false);
    // A run that was paused or sped up must not leave its time scale behind for building.
    Time::SetTimeScale(1.0f);
    world_->StopSimulation(true, true);
    ShowBuildingLayout();
}

void DesktopUIManager::ShowBuildingLayout() {
    SetActive(levelFailedPanel, false);
    SetActive(levelCompletePanel, false);
    if (OptionsDropdownButton* view = DropdownOf(optionPointOfView)) view->Collapse();
    SetInteractable(optionPointOfView, false);
    SlideInBuildBar(kBarSlideDuration);
    if (liveStressIndicator) liveStressIndicator->AnimateOut();
}

void DesktopUIManager::ImplicitStopFromLoading() {
    SetActive(levelDescriptionPanel, false);
    // The stars belong to the run that earned them.
    SetActive(levelCompleteStarsPanel, false);
    // Follows StopPressed for the widgets but does not touch the world: no checks, no
    // StopSimulation and no change of the time scale. It also turns both bars back on, which may
    // have been hidden for a transition.
    PauseButtonSetHighlighted(false);
    SetActive(buttonStart, true);
    SetActive(buttonStop, false);
    SetActive(buttonPause, false);
    ShowBuildingLayout();
    SetActive(topBar, true);
    SetActive(bottomBar, true);
}

void DesktopUIManager::ToggleStartStopGUI() {
    SetActive(buttonStart, !IsActive(buttonStart));
    SetActive(buttonStop, !IsActive(buttonStop));
    // Reads the stop button after the line above has flipped it, so pause is visible exactly when
    // stop is. Moved up by one line it would follow the old state.
    SetActive(buttonPause, IsActive(buttonStop));
    PauseButtonSetHighlighted(false);
}

// --- Pause and speed ----------------------------------------------------------------------------------

void DesktopUIManager::TogglePause() {
    if (!world_) return;
    // The world returns the time scale now in force; a 0 selects the pause icon.
    const float scale = world_->TogglePause();
    PauseButtonSetHighlighted(world_->IsPaused());
    SetSpeedIconBasedOnSpeed(scale);
}

void DesktopUIManager::PauseButtonSetHighlighted(bool value) { SetHighlighted(buttonPause, value); }

void DesktopUIManager::PauseFromCycle() {
    TogglePause();
    // Index 0 marks the pause, so the next step up lands on 1, the slowest speed, and a step down
    // goes to -1, which SpeedCycle wraps to 5.
    speedIndex = 0;
    SetLabel(currentSpeedLabel, ScriptLocalization::Pause());
}

void DesktopUIManager::SpeedCycle(int amount) {
    if (!world_) return;
    PauseButtonSetHighlighted(false);
    // The steps form a ring from 1 to 5, with a pause at the seam while a run is going. From 5 a
    // step up gives 6: a running level pauses, and the next step up goes to 1. While building, or
    // when already paused, 6 becomes 1 at once, and in the other direction 0 becomes 5.
    speedIndex += amount;
    const bool running = world_->IsSimulating() && !world_->IsPaused();
    // An amount of 0 during a pause means carry on, and the run resumes at the middle step instead
    // of the one it had before.
    if (amount == 0 && world_->IsPaused()) {
        speedIndex = 3;
        ApplySpeedStep();
        return;
    }
    if (speedIndex >= 6) {
        if (running) {
            PauseFromCycle();
            return;
        }
        speedIndex = 1;
    }
    if (speedIndex <= 0) {
        if (running) {
            PauseFromCycle();
            return;
        }
        speedIndex = 5;
    }
    ApplySpeedStep();
}

void DesktopUIManager::ApplySpeedStep() {
    // Needs a world and an index from 1 to 5, and SpeedCycle sees to both. The table and the touch
    // slider count from 0, hence the - 1.
    const SpeedStep& step = kSpeedSteps[static_cast<size_t>(speedIndex - 1)];
    SetLabel(currentSpeedLabel, step.label);
    if (TouchSpeedController* touch = touchSpeed.get()) touch->ShowSliderIndex(speedIndex - 1);
    world_->SetTimeScale(step.timeScale);
    SetSpeedIconBasedOnSpeed(step.timeScale);
}

void DesktopUIManager::ChangeSpeed(float direction) {
    if (!world_) return;
    // Steps are 5 below 100 and 15 above it. At exactly 100 the direction decides, so going down
    // starts with the fine step: 100, 95, 90, but upward 100, 115, 130.
    const int step = (speed < 100 || (speed == 100 && direction < 0.0f)) ? 5 : 15;
    speed += static_cast<int>(static_cast<float>(step) * direction);
    speed = speed < 20 ? 20 : (speed > 300 ? 300 : speed);
    // Between 80 and 130 the game runs at normal speed, which makes 1.0 easy to hit while
    // dragging. At 130 the scale is still 1.0, the next step up gives 1.45, and going down from 80
    // gives 0.75.
    const float scale = (speed >= 80 && speed <= 130) ? 1.0f : static_cast<float>(speed) / 100.0f;
    world_->SetTimeScale(scale);
    SetSpeedIconBasedOnSpeed(scale);
}

void DesktopUIManager::ClickDown(ui::PointerEventData& e) { e.dragging = true; }

void DesktopUIManager::ClickDrag(ui::PointerEventData& e) {
    // Only the direction of the movement counts: each drag event is one step however far the
    // pointer went, and one without sideways movement changes nothing.
    if (e.delta.x < 0.0f) ChangeSpeed(-1.0f);
    else if (e.delta.x > 0.0f) ChangeSpeed(1.0f);
}

void DesktopUIManager::SpeedSliderValueChanged(float value) {
    // The slider works in tenths, so 10 is normal speed and 5 is half.
    if (world_) world_->SetTimeScale(value * 0.1f);
}

void DesktopUIManager::ToggleSpeeds() {
    // Goes round from normal to fast to slow and back. It sets the clock directly and leaves
    // speedIndex and speed as they are.
    switch (speedModifier) {
        case SpeedModifier::Normal:
            speedModifier = SpeedModifier::Fast;
            Time::SetTimeScale(speedFast);
            Log::Info("Fast");
            break;
        case SpeedModifier::Fast:
            speedModifier = SpeedModifier::Slow;
            Time::SetTimeScale(speedSlow);
            Log::Info("Slow");
            break;
        case SpeedModifier::Slow:
            speedModifier = SpeedModifier::Normal;
            Time::SetTimeScale(speedNormal);
            Log::Info("Normal");
            break;
    }
}

void DesktopUIManager::ResetTimeModifiers() { Time::SetTimeScale(1.0f); }

void DesktopUIManager::SetSpeedIconBasedOnSpeed(float value) {
    struct Row {
        float speed;
        const ui::UiSpritePtr* icon;
        std::string (*name)();
        const char* percent;
    };
    // The names are stored as functions, so only the matching row's text is fetched, and in the
    // language in use at that moment.
    const Row rows[] = {{0.0f, &speedIconPause, &ScriptLocalization::Pause, ""},
                        {0.2f, &speedIcon1, &ScriptLocalization::Very_Slow, " (20%)"},
                        {0.5f, &speedIcon2, &ScriptLocalization::Slow, " (50%)"},
                        {1.0f, &speedIcon3, &ScriptLocalization::Medium, " (100%)"},
                        {2.0f, &speedIcon4, &ScriptLocalization::Fast, " (200%)"},
                        {3.0f, &speedIcon5, &ScriptLocalization::Very_Fast, " (300%)"}};
    GameObject* button = optionSpeed.get();
    if (!button) return;
    for (const Row& row : rows) {
        // A scale between the rows, such as 1.45 from ChangeSpeed, matches none of them, and the
        // button keeps its previous icon and tooltip.
        if (!SameHundredth(value, row.speed)) continue;
        // The first child with an image is taken as the icon; images further on are left alone.
        for (int i = 0; i < button->transform()->childCount(); ++i)
            if (auto* image = button->transform()->GetChild(i)->gameObject()->GetComponent<ui::Image>()) {
                image->SetSprite(*row.icon);
                break;
            }
        if (auto* outline = button->GetComponent<OutlineButton>())
            outline->UpdateTooltipText(ScriptLocalization::Speed() + ": " + row.name() + row.percent);
        return;
    }
}

void DesktopUIManager::SetHighestStress(float value) {
    if (liveStressIndicator) liveStressIndicator->SetStressPercentage(value);
}

void DesktopUIManager::ShowSecondaryTouchActivated(Vector2 screenPosition) {
    GameObject* marker = secondaryTouchIndicator.get();
    if (!marker) return;
    ui::RectTransform* rect = ui::RectTransform::Of(marker);
    ui::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
    // Screen pixels are divided by the canvas scale to get canvas units. At a scale of 2 a touch
    // at (400, 200) goes to (200, 100), and the size of 150 units is again 300 pixels. Without a
    // usable scale 1 is taken, which also avoids dividing by zero.
    const float s = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    marker->SetActive(true);
    if (rect) {
        rect->SetAnchoredPosition(screenPosition / s);
        rect->SetSizeDelta({300.0f / s, 300.0f / s});
    }
    // The fade below has the marker as its target, so this stops one still running from an earlier
    // touch, which would otherwise go on pulling the new marker's alpha to 0.
    Tween::Kill(marker);
    marker->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    Tween::Scale(marker->transform(), 1.0f, 0.3f)->SetUpdate(true);
    ui::CanvasGroup* group = marker->GetComponent<ui::CanvasGroup>();
    if (!group) return;
    group->SetAlpha(1.0f);
    // The tween can outlast the group, so its callbacks hold a handle and do nothing once the
    // group is gone.
    Handle<ui::CanvasGroup> g = group;
    TweenSequence fade = Tween::Sequence();
    // The marker stays opaque for 0.2 seconds and fades in 0.1, so it vanishes just as its growth
    // of 0.3 seconds ends.
    fade.AppendInterval(0.2f);
    fade.Append(Tween::To([g] { return g ? g->alpha() : 0.0f; },
                           [g](float a) {
                               if (g) g->SetAlpha(a);
                           },
                           0.0f, 0.1f));
    fade.SetUpdate(true);
    fade.SetTarget(marker);
}

// --- Grid and stress ---------------------------------------------------------------

void DesktopUIManager::ToggleGrid() {
    if (!world_ || world_->IsCreatorModeActive()) return;
    // The highlight takes the state the world returns, so button and grid cannot disagree.
    SetHighlighted(optionGrid, world_->ToggleGrid());
    SFXManager::Instance()->PlayDialogOpen();
}

void DesktopUIManager::ToggleStress() {
    if (!world_) return;
    SetHighlighted(optionWeight, world_->ToggleStress());
    SFXManager::Instance()->PlayDialogOpen();
}

// --- Options menu and level information -------------------------------------------------------------------

void DesktopUIManager::SetLevelDescriptionVisibility(bool) {
    CollapseOptions();
    GameObject* panel = levelDescriptionPanel.get();
    if (!panel) return;
    // Flips the panel whatever value was passed, so the level info key, which passes true, closes
    // it as well as opens it.
    panel->SetActive(!panel->activeSelf());
    ApplyLevelDescriptionLayout();
}

void DesktopUIManager::CollapseOptions() {
    if (OptionsDropdownButton* options = DropdownOf(optionsDropdownButton)) options->Collapse();
}

void DesktopUIManager::ShowOptions() {
    VuzazevOverlay::Instance()->ShowMobileSettingsPanel(true);
    CollapseOptions();
}

void DesktopUIManager::ShowOptionsIfNotShowing() { SetActive(optionsPanel, true); }

void DesktopUIManager::HideOptionsIfShowing() {
    SetActive(optionsPanel, false);
    CollapseOptions();
}

void DesktopUIManager::ShowExitToMainMenuPanel(bool value) {
    SetActive(exitMainMenuConfirmPanel, value);
    if (!value) CollapseOptions();
}

void DesktopUIManager::SwitchToCreatorMode() {
    if (world_) world_->SwitchToCreatorMode();
}

void DesktopUIManager::ShowSandboxSwitchButton(bool value) { SetActive(switchToCreatorModeButton, value); }

// --- Bars --------------------------------------------------------------------------------------------------

void DesktopUIManager::SlideOutBuildBar(float duration) {
    GameObject* bar = bottomBar.get();
    // The bar moves down by twice its height: one 60 high goes to y = -120.
    if (ui::RectTransform* rect = bar ? ui::RectTransform::Of(bar) : nullptr)
        SlideBuildBarTo(-2.0f * rect->sizeDelta().y, duration);
}

void DesktopUIManager::SlideInBuildBar(float duration) { SlideBuildBarTo(0.0f, duration); }

void DesktopUIManager::SlideBuildBarTo(float y, float duration) {
    GameObject* bar = bottomBar.get();
    ui::RectTransform* rect = bar ? ui::RectTransform::Of(bar) : nullptr;
    if (!rect) return;
    // An earlier slide is stopped first, or the two would pull the bar in different directions.
    // The new one starts from where the bar is now, so turning round halfway does not jump.
    Tween::Kill(rect);
    const Vector2 to{rect->anchoredPosition().x, y};
    Handle<ui::RectTransform> r = rect;
    Tween::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
              [r](Vector2 v) {
                  if (r) r->SetAnchoredPosition(v);
              },
              to, duration)
        ->SetUpdate(true)
        ->SetTarget(rect);
}

void DesktopUIManager::SlideInTopMenu(float) {
    // Both bars appear at once, whatever duration was passed. This does not undo a slide, so
    // callers that want the build bar back in place also call SlideInBuildBar.
    SetActive(topBar, true);
    SetActive(bottomBar, true);
}

void DesktopUIManager::SlideOutTopMenu(float) {
    SetActive(topBar, false);
    SetActive(bottomBar, false);
}

void DesktopUIManager::HideAllForTransition(bool animated) { AnimateForLevelTransition(animated ? 0.2f : 0.0f); }

void DesktopUIManager::AnimateForLevelTransition(float duration) {
    SlideOutTopMenu(duration);
    if (liveStressIndicator) liveStressIndicator->AnimateOut();
}

void DesktopUIManager::ShowInGame() {
    SetActive(levelCompletePanel, false);
    SlideInTopMenu();
    SlideInBuildBar(kBarSlideDuration);
}

void DesktopUIManager::AnimateForLevelDescriptionDismissal() {
    SlideInTopMenu();
    SlideInBuildBar(kBarSlideDuration);
}

// --- Keys --------------------------------------------------------------------------------------------------

void DesktopUIManager::Update() {
    // OnGUI sets this flag once it has dealt with Tab; clearing it here, once a frame, lets one
    // press act once even if OnGUI is called several times in between.
    tabHandled_ = false;
    if (!world_) return;
    if (world_->IsOverlayShowing() || world_->IsReplayEditorShowing() ||
        (world_->IsSandboxLevel() && world_->IsSandboxFileMenuShowing()) || world_->IsMainMenuLevel())
        return;
    if (GameObject* preview = newVehicleInstance.get())
        preview->transform()->Rotate({0.0f, kVehicleSpinSpeed * Time::deltaTime(), 0.0f});

    if (KeyUp(Action::StartStop)) GUIStartStop();
    // Space also leaves the failed and complete panels, whatever key is bound to start and stop.
    // If that key is Space itself, a stop on the line above has already hidden both panels, so
    // this does not start the level again.
    if (Hotkeys::GetKeyUp(KeyCode::Space) && (IsActive(levelFailedPanel) || IsActive(levelCompletePanel)) &&
        !IsActive(workshopSubmissionPanel))
        GUIStartStop();
    // Start and stop are handled above this line because they must work while a result panel is
    // open; the keys below it must not.
    if (IsSomePanelShowing()) return;
    if (KeyDown(Action::ToolWheel)) ToggleRadialMenu();
    if (Hotkeys::GetKeyDown(KeyCode::Escape)) RunEscapeCascade();
    // True means that a key was used up and the rest of the frame's keys are skipped.
    if (RunToolKeyChain()) return;

    if (Hotkeys::GetKeyDown(KeyCode::LeftShift) || Hotkeys::GetKeyDown(KeyCode::RightShift)) abortShiftHotkey = false;
    if (Hotkeys::GetKeyDown(KeyCode::Tab)) abortShiftHotkey = true;
    else if (KeyUp(Action::ToggleGrid)) ToggleGrid();
    else if (KeyUp(Action::ToggleStress) || Hotkeys::GetKeyUp(KeyCode::E) || Hotkeys::GetKeyUp(KeyCode::T)) ToggleStress();
    else if (KeyUp(Action::PauseSimulation)) TogglePause();

    if (KeyUp(Action::DeleteSelection) || Hotkeys::GetKeyUp(KeyCode::Delete) || Hotkeys::GetKeyUp(KeyCode::Backspace))
        SelectionDelete();
    if (KeyUp(Action::CopySelection)) {
        // The return keeps one frame from both copying and cutting, and skips the rotation below.
        SelectionCopy();
        return;
    }
    if (KeyUp(Action::CutSelection)) {
        SelectionCut();
        return;
    }
    // Turns one step per frame for as long as the flag is set; right wins if both are.
    if (rotatingClipboardRight) world_->ClipboardRotateStep(-1.0f);
    else if (rotatingClipboardLeft) world_->ClipboardRotateStep(1.0f);
}

bool DesktopUIManager::RunToolKeyChain() {
    struct DigitRow {
        KeyCode main;
        KeyCode keypad;
        BrushType brush;
        void (DesktopUIManager::*select)();
    };
    static constexpr DigitRow kDigits[] = {
        {KeyCode::Alpha1, KeyCode::Keypad1, BrushType::BrushRoad, &DesktopUIManager::HotkeySelectRoad},
        {KeyCode::Alpha2, KeyCode::Keypad2, BrushType::BrushSegment, &DesktopUIManager::HotkeySelectSegment},
        {KeyCode::Alpha3, KeyCode::Keypad3, BrushType::BrushSegmentStrong, &DesktopUIManager::HotkeySelectSegmentStrong},
        {KeyCode::Alpha4, KeyCode::Keypad4, BrushType::BrushPiston, &DesktopUIManager::HotkeySelectPiston},
        {KeyCode::Alpha5, KeyCode::Keypad5, BrushType::BrushRope, &DesktopUIManager::HotkeySelectRope},
        {KeyCode::Alpha6, KeyCode::Keypad6, BrushType::BrushCableStrong, &DesktopUIManager::HotkeySelectCableStrong},
    };
    // The chain's first matching row acts alone; a digit whose material the level lacks still ends it.
    for (const DigitRow& row : kDigits)
        if (Hotkeys::GetKeyDown(row.main) || Hotkeys::GetKeyDown(row.keypad)) {
            if (world_->IsResourceAvailable(row.brush)) (this->*row.select)();
            return false;
        }
    // Unlike the digits above, 7 and 8 have no keypad twin and do not ask whether the level offers
    // a material.
    if (Hotkeys::GetKeyDown(KeyCode::Alpha7)) HotkeySelectLineTracer();
    else if (Hotkeys::GetKeyDown(KeyCode::Alpha8)) HotkeyLineTracerFill();
    else if (KeyDown(Action::SpeedIncrease)) SpeedCycle(1);
    else if (KeyDown(Action::SpeedDecrease)) SpeedCycle(-1);
    else if (KeyDown(Action::ClipboardFlipHorizontal)) {
        ClipboardFlipHorizontal();
        return true;
    } else if (KeyDown(Action::ClipboardFlipVertical)) {
        ClipboardFlipVertical();
        return true;
    } else if (KeyDown(Action::LevelInfo)) {
        SetLevelDescriptionVisibility(true);
        return true;
    }
    return false;
}

void DesktopUIManager::RunEscapeCascade() {
    // Each press undoes one layer, from the most immediate outward. With objects selected and the
    // menu closed, the first press deselects, the second opens the options and the third asks
    // whether to leave the level.
    if (world_->IsDrawing()) {
        world_->InterruptDrawing();
        world_->InterruptPasting(false);
    } else if (world_->SelectedObjectsCount() > 0) {
        world_->DeselectAllObjects();
    } else if (world_->IsPasting()) {
        world_->InterruptPasting(false);
    } else if (OptionsDropdownButton* options = DropdownOf(optionsDropdownButton)) {
        if (options->IsOpen()) SetActive(exitMainMenuConfirmPanel, true);
        else options->ToggleToState(true);
    }
}

void DesktopUIManager::OnGUI() {
    if (tabHandled_ || !Hotkeys::GetKeyDown(KeyCode::Tab)) return;
    GameObject* button = switchToCreatorModeButton.get();
    if (!button || !button->activeInHierarchy() || !IsInteractable(switchToCreatorModeButton)) return;
    if (!Hotkeys::GetKey(KeyCode::LeftShift) && !Hotkeys::GetKey(KeyCode::RightShift)) SwitchToCreatorMode();
    // The press is marked as handled even when Shift was held and nothing was switched.
    tabHandled_ = true;
}

}  // namespace vz::game
