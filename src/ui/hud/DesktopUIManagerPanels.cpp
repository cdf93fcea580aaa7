// The HUD's message and guidance surfaces: the info boxes and the error box, the touch swallow, the
// level description, the one-time notices, the move/delete reminder, the gesture hint, the hidden
// solutions panel and the camera presets.
#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/platform/Adverts.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/InfoPanelUI.h"
#include "ui/hud/LevelDescriptionPanel.h"
#include "ui/hud/NotificationBox.h"

namespace vz::game {
namespace {

// The two box numbers index kAutoHideRoutine, so each box has a wait of its own name and stopping
// one leaves the other running. StartAutoHide and CancelAutoHide do no range check: pass only
// these two values.
constexpr int kRightBox = 0;
constexpr int kLeftBox = 1;
constexpr const char* kAutoHideRoutine[2] = {"InfoPanelAutoHide", "InfoPanelLeftAutoHide"};

void SetActive(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

bool IsActive(const Handle<GameObject>& h) {
    const GameObject* go = h.get();
    return go && go->activeSelf();
}

// The two characters backslash and n, as level texts and terms write a line break.
std::string WithLineBreaks(const std::string& text) {
    // Only the exact pair is replaced. The four characters A, backslash, n, B come out as three:
    // A, a line feed, B. A backslash before any other character is copied as it is, and so is one
    // at the very end, where the size test keeps the look-ahead inside the text.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// --- Info and error boxes ---------------------------------------------------------------------------------

void DesktopUIManager::ApplyInfoText(const Handle<GameObject>& box, const std::string& text) {
    // Without the box, or without an InfoPanelUI on the box object itself, the text is dropped
    // silently.
    if (GameObject* go = box.get())
        if (auto* ui = go->GetComponent<InfoPanelUI>()) ui->SetText(WithLineBreaks(text));
}

void DesktopUIManager::StartAutoHide(int box, bool autoHide, int delay) {
    // A newer message replaces the box's pending wait, so an old wait never closes it.
    CancelAutoHide(box);
    // The cancel above has already run here, so a message without auto-hide also stops the wait of
    // the message before it and stays open until something else closes it.
    if (!autoHide) return;
    StartCoroutine(kAutoHideRoutine[box],
                   HideObjectAfterSecond(box == kRightBox ? infoPanel : infoPanelLeft, static_cast<float>(delay)));
}

void DesktopUIManager::CancelAutoHide(int box) { StopCoroutine(kAutoHideRoutine[box]); }

// The handle is taken by value, because the coroutine runs on after its caller has returned and
// must own what it uses. It is looked up again after the wait, since the object may be gone by
// then.
Routine DesktopUIManager::HideObjectAfterSecond(Handle<GameObject> object, float delay) {
    co_await Wait::Seconds(delay);
    if (GameObject* go = object.get()) go->SetActive(false);
}

// The box is opened first, then its touch swallow is turned off, its wait renewed, and last its
// text set. The offset is ignored. The slide belongs to playSound: a silent message, such as one
// from DisplayErrorBoxWithText, appears in place.
void DesktopUIManager::ShowInfoWithText(const std::string& text, Vector2 /*offset*/, bool playSound, bool autoHide,
                                        int autoHideDelay) {
    SetActive(infoPanel, true);
    EnabledInfoBoxSwallow(false);
    StartAutoHide(kRightBox, autoHide, autoHideDelay);
    if (playSound) {
        SFXManager::Instance()->PlayInfoBoxSound();
        if (ui::RectTransform* rect = infoPanel ? ui::RectTransform::Of(infoPanel.get()) : nullptr) {
            // A slide still running lands first, so its end is the place to come back to.
            Tween::Kill(rect, true);
            const Vector2 home = rect->anchoredPosition();
            // Only the height is moved. With a resting place of (20, 60) the box jumps to (20,
            // -100) and takes 0.2 seconds back to (20, 60).
            rect->SetAnchoredPosition({home.x, -100.0f});
            // The tween's callbacks hold a handle and not the raw pointer, so a step that runs
            // after the box is destroyed does nothing. SetTarget below is what lets the
            // Tween::Kill of the next message find this slide.
            Handle<ui::RectTransform> r = rect;
            Tween::To([r] { return r ? r->anchoredPosition() : Vector2{}; },
                      [r](Vector2 v) {
                          if (r) r->SetAnchoredPosition(v);
                      },
                      home, 0.2f)
                ->SetUpdate(true)
                ->SetTarget(rect);
        }
    }
    ApplyInfoText(infoPanel, text);
}

// The left box has neither a slide nor a swallow, and playSound only decides the sound here. Its
// wait is separate, so both boxes can be open with different delays.
void DesktopUIManager::ShowLeftInfoWithText(const std::string& text, Vector2 /*offset*/, bool playSound,
                                            bool autoHide, int autoHideDelay) {
    SetActive(infoPanelLeft, true);
    StartAutoHide(kLeftBox, autoHide, autoHideDelay);
    if (playSound) SFXManager::Instance()->PlayInfoBoxSound();
    ApplyInfoText(infoPanelLeft, text);
}

// Opens the box with whatever text it last held and starts no wait.
void DesktopUIManager::ShowInfoBox() { SetActive(infoPanel, true); }

void DesktopUIManager::HideInfoBox() {
    // Both waits are stopped along with the boxes. ShowInfoBox does not cancel a wait, so one left
    // running could close a box that was reopened through it.
    CancelAutoHide(kRightBox);
    CancelAutoHide(kLeftBox);
    SetActive(infoPanel, false);
    SetActive(infoPanelLeft, false);
}

void DesktopUIManager::DisplayErrorBoxWithText(const std::string& text, bool autoHide, int autoHideDelay) {
    // Errors share the right info box. If that box is already open its text and its wait stay as
    // they are and the error is only heard. The false keeps the info sound from playing along with
    // the error sound.
    if (!IsActive(infoPanel)) ShowInfoWithText(text, {}, false, autoHide, autoHideDelay);
    SFXManager::Instance()->PlayErrorSound();
}

void DesktopUIManager::DismissErrorBox() {
    CancelAutoHide(kRightBox);
    SetActive(infoPanel, false);
}

void DesktopUIManager::EnabledInfoBoxSwallow(bool value) {
    SetActive(infoPanelSwallow, value);
    if (GameObject* box = infoPanel.get()) {
        // The group is added on first use, so the box needs no CanvasGroup when it is built. With
        // false the box stays visible but pointer input passes through it; with true the box and
        // the swallow object both take input.
        auto* group = box->GetComponent<ui::CanvasGroup>();
        if (!group) group = box->AddComponent<ui::CanvasGroup>();
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

void DesktopUIManager::InfoBoxSwallowClicked() {
    // The swallow goes off before the broadcast, so a listener that turns it on again for a next
    // message has the last word.
    EnabledInfoBoxSwallow(false);
    Messenger::Broadcast(StaticStrings::InfoPanelClicked);
}

// --- Level description ------------------------------------------------------------------------------------

namespace {

// Gives null both for a missing panel and for a panel without the component, which is why the
// callers below test only the result.
LevelDescriptionPanel* DescriptionOf(const Handle<GameObject>& panel) {
    GameObject* go = panel.get();
    return go ? go->GetComponent<LevelDescriptionPanel>() : nullptr;
}

}  // namespace

void DesktopUIManager::ShowLevelDescription(const std::string& author, bool isSimulating) {
    SetActive(levelDescriptionPanel, true);
    Adverts::Call("ShowTips");
    // The author line is switched on every call, so a level without an author does not keep the
    // name shown for an earlier one.
    SetActive(descriptionAuthor, !author.empty());
    if (!author.empty())
        if (GameObject* go = descriptionAuthor.get())
            if (auto* t = go->GetComponentInChildren<ui::Text>(true)) t->SetText("Original Concept by " + author);
    if (LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel)) {
        // While simulating, the panel is cut down to the node editor and given the ids of the
        // active groups. Without a world that list is empty.
        if (isSimulating) panel->SetNodeEditorOnly(world_ ? world_->ActiveGroupIDs() : std::vector<int>{});
        else panel->SetNormal();
    }
}

void DesktopUIManager::SetLevelDescriptionTitle(const std::string& text) {
    if (LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel)) panel->SetLevelDescriptionTitle(text);
}

void DesktopUIManager::SetLevelDescriptionBudget(const std::string& text) {
    if (LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel)) panel->SetLevelDescriptionBudget(text);
}

void DesktopUIManager::SetLevelDescriptionMaterials(const std::string& text) {
    if (LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel)) panel->SetLevelDescriptionMaterials(text);
}

void DesktopUIManager::HideLevelDescription() {
    SetActive(levelDescriptionPanel, false);
    SetActive(levelCompletePanel, false);
    // A hidden top bar is the sign that the level has not been entered yet. The world is told
    // first and the bars slide in after it. When the bar is already showing, closing the
    // description has no such effect.
    if (!IsActive(topBar)) {
        // The description was the level's introduction, with the bars away.
        if (world_) world_->LevelDescriptionDismissed();
        SlideInTopMenu(kBarSlideDuration);
        SlideInBuildBar(kBarSlideDuration);
    }
    UpdateLevelInfoButton();
}

void DesktopUIManager::ApplyLevelDescriptionLayout() {
    LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel);
    // A hidden panel is left alone, because ShowLevelDescription picks the layout itself on
    // opening. Unlike there, a sandbox level gets the node editor layout here even when no
    // simulation runs.
    if (!panel || !IsActive(levelDescriptionPanel)) return;
    if (IsSimulating() || (world_ && world_->IsSandboxLevel()))
        panel->SetNodeEditorOnly(world_ ? world_->ActiveGroupIDs() : std::vector<int>{});
    else panel->SetNormal();
}

GameObject* DesktopUIManager::GetNodeEditor() const {
    LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel);
    return panel ? panel->GetNodeEditor() : nullptr;
}

bool DesktopUIManager::ShouldBlockSpaceBar() const {
    LevelDescriptionPanel* panel = DescriptionOf(levelDescriptionPanel);
    return panel && panel->ShouldBlockSpaceBar();
}

// --- Notices ------------------------------------------------------------------------------------------------

void DesktopUIManager::ShowNotificationBox(Static::UserNotification notification, bool autoHide) {
    // A notice asked for while another is open is dropped, not queued.
    if (!SettingsManager::Instance()->ShouldShowUserNotification(notification) || IsActive(notificationBox)) return;
    // The box becomes active before Show fills it. That active state is also what the test above
    // uses to drop a second notice.
    SetActive(notificationBox, true);
    if (GameObject* go = notificationBox.get())
        if (auto* box = go->GetComponent<NotificationBox>()) box->Show(notification, autoHide);
}

void DesktopUIManager::NotificationBoxDismissed(Static::UserNotification notification, bool dontShowAgain) {
    // Closing a notice without the tick stores nothing, so the same notice can come up again. The
    // stored answer is what ShowNotificationBox asks the settings for.
    if (dontShowAgain) SettingsManager::Instance()->SetDontShowAgainOnUserNotification(notification);
}

void DesktopUIManager::ShowMoveDeleteReminderPanel() {
    if (!IsActive(moveDeleteReminderPanel)) SetActive(moveDeleteReminderPanel, true);
}

void DesktopUIManager::ShowSwipeGesturesPanel(bool value) { SetActive(swipeGesturesPanel, value); }

// --- Hidden solutions panel ---------------------------------------------------------------------------------

void DesktopUIManager::ButtonClicked() {
    // A clock set in realtimeClock replaces the engine's. Real time is used so that pausing or
    // speeding up the level does not change how fast the clicks must be.
    const float now = realtimeClock ? realtimeClock() : static_cast<float>(Time::realtimeSinceStartup());
    if (now - buttonClickLastTime < 0.5f) {
        // The counter counts short gaps, not clicks. After a rest, the first click sets it to 0
        // and the next six, each less than 0.5 seconds after the one before, bring it to 6, so the
        // seventh click opens the panel. One gap of 0.5 seconds or more starts the count again.
        if (++buttonClickCounter >= 6) {
            buttonClickCounter = 0;
            SetActive(solutionsPanel, true);
        }
    } else {
        buttonClickCounter = 0;
    }
    // Stored on every click, so a gap is measured between neighbouring clicks and not from the
    // first of the series.
    buttonClickLastTime = now;
}

void DesktopUIManager::ShowSolutionsPanel(bool value) { SetActive(solutionsPanel, value); }

void DesktopUIManager::SolutionEmbedded() {
    ShowSolutionsPanel(false);
    if (world_) world_->ForceLoadWorkshopSolution();
}

void DesktopUIManager::SolutionReplay() {
    // Stays empty when there is no input field or nothing was typed; GetReplay then asks for the
    // address without an id.
    std::string id;
    if (GameObject* go = solutionInput.get())
        if (auto* field = go->GetComponentInChildren<ui::InputField>(true)) id = field->text();
    ShowSolutionsPanel(false);
    StartCoroutine("GetReplay", GetReplay(id));
}

// --- Camera presets -----------------------------------------------------------------------------------------

void DesktopUIManager::CameraPresetRight() {
    // Like the other two presets, this does nothing without a world.
    if (world_) world_->SetCameraPreset(Static::CameraPreset::Right);
}

void DesktopUIManager::CameraPresetLeft() {
    if (world_) world_->SetCameraPreset(Static::CameraPreset::Left);
}

void DesktopUIManager::CameraPresetFront() {
    if (world_) world_->SetCameraPreset(Static::CameraPreset::Front);
}

}  // namespace vz::game
