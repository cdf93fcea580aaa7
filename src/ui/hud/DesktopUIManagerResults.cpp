// The HUD's result screens and the ways out of a level: the win and failure panels, retry, replay
// and next level, the exit to the world map or main menu, the quit confirmation, the rate prompt,
// the save, load and clear entry points, the developer panel, recording and the replay fetch.
#include <nlohmann/json.hpp>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/math/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ServiceConfig.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/ScreenRecorder.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "progress/HistogramContainer.h"
#include "progress/NativeReviewRequest.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudFade.h"
#include "ui/hud/LevelCompleteStarsPanel.h"
#include "ui/hud/LiveStressIndicator.h"
#include "ui/hud/OptionsDropdownButton.h"
#include "ui/menus/LevelSelectManager.h"

namespace vz::game {
namespace {

using Category = LevelManager::LevelCategory;

void SetActive(const Handle<GameObject>& h, bool value) {
    if (GameObject* go = h.get()) go->SetActive(value);
}

bool IsActive(const Handle<GameObject>& h) {
    const GameObject* go = h.get();
    return go && go->activeSelf();
}

// The true makes the search include inactive children, so a text can be set while its panel is
// still hidden. ShowLevelComplete relies on this when it fills the statistics before their panel
// opens.
void SetText(const Handle<GameObject>& h, const std::string& text) {
    if (GameObject* go = h.get())
        if (auto* t = go->GetComponentInChildren<ui::Text>(true)) t->SetText(text);
}

template <typename T>
T* ComponentOf(const Handle<GameObject>& h) {
    GameObject* go = h.get();
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

void ShowWinLoseAdvert() { Adverts::Call("ShowWinLose"); }

// A replay record holds one bridge save text; anything far larger is no replay.
constexpr std::size_t kMaxReplyBytes = 8u * 1024u * 1024u;

}  // namespace

// --- Statistics texts -----------------------------------------------------------------------------------

std::string DesktopUIManager::FormatSpent(int budget) { return "$" + Format::Grouped(static_cast<int64_t>(budget)); }

// One decimal is kept, so 87.26 becomes "87.3%".
std::string DesktopUIManager::FormatStress(float percent) { return Format::Fixed(percent, 1) + "%"; }

std::string DesktopUIManager::FormatFootprint(float metres) {
    // The length is cut to tenths of a metre, not rounded: 12.37 becomes 123.7, then 123, and
    // shows as "12.3m". The value times ten must fit an int.
    const float truncated = static_cast<float>(static_cast<int>(metres * 10.0f)) * 0.1f;
    return Format::G7(truncated) + "m";
}

// The world map's own page order; the tutorial, the sandbox and the other levels have no page.
int DesktopUIManager::WorldIndexForCategory(LevelManager::LevelCategory category) {
    // The -1 means no page; Exit tests for it and then leaves the current page as it was.
    if (category == Category::Tutorial || category == Category::Other || category == Category::Sandbox) return -1;
    return LevelSelectManager::IndexForLevelCategory(category);
}

// --- The win ----------------------------------------------------------------------------------------------

void DesktopUIManager::ShowLevelComplete(CompletionState completionSate, bool submitStats, int budget, int k) {
    if (!world_) return;
    // In a competition the submission panel replaces the whole result: nothing is saved or
    // uploaded from here and the win panel is never scheduled.
    if (competitionActive) {
        SetActive(competitionSubmissionPanel, true);
        return;
    }
    SetActive(levelDescriptionPanel, false);
    if (liveStressIndicator) liveStressIndicator->AnimateOut();
    // Stress and footprint are read once here and used for both the texts and the upload, so the
    // player sees the same figures that are sent.
    const float stress = world_->MaxStressDuringLastSimulationPercentage();
    const float footprint = world_->FootprintForBridge();
    const Category category = world_->LevelCategory();
    const bool sandbox = category == Category::Sandbox;
    // A sandbox win has no stars and no advert. The stars panel is still switched off, so it
    // cannot stay open from an earlier level.
    if (!sandbox) {
        SetActive(levelCompleteStarsPanel, true);
        ShowWinLoseAdvert();
        if (auto* stars = ComponentOf<LevelCompleteStarsPanel>(levelCompleteStarsPanel)) stars->ShowStarsCount(completionSate);
    } else {
        SetActive(levelCompleteStarsPanel, false);
    }
    SetText(statsBudgetSpent, FormatSpent(budgetSpent));
    SetText(statsMaxStress, FormatStress(stress));
    SetText(statsFootprint, FormatFootprint(footprint));
    SetActive(leaderboardsPanel, false);

    // Workshop items and sandbox levels have no successor, and this branch also skips the budget
    // save and the upload for them.
    if (world_->LevelFileType() == LevelManager::FileType::WorkshopItem || sandbox) {
        SetActive(nextLevelButton, false);
    } else {
        SetActive(nextLevelButton, world_->HasNextLevel());
        // Tutorial and Other levels may have a next level but keep no budget save and send no
        // statistics. For the rest the save is made even when submitStats is false.
        if (category != Category::Tutorial && category != Category::Other) {
            world_->SaveToBudgetSaveSlot();
            if (submitStats) {
                // The listener is added before the upload starts, so an answer that comes at once
                // is not missed. SteamLeaderboardsScoreUploaded takes it off again.
                Messenger::AddListener(StaticStrings::SteamLeaderboardsScoreUploaded, this,
                                       &DesktopUIManager::SteamLeaderboardsScoreUploaded);
                const std::string saveText = world_->SaveUserProgressToBase64String();
                world_->UploadStatsForLevel(world_->LevelName(), budget, stress, footprint, saveText, k);
            }
        }
    }
    // The routine is started under a fixed name so that CancelPendingLevelComplete can stop it
    // during its wait.
    StartCoroutine(std::string(kShowLevelCompletePanel), ShowLevelCompletePanel());
}

// The wait is multiplied by the time scale because Wait::Seconds counts scaled time. At double
// speed it waits 1.0 scaled second, which passes in 0.5 real seconds; at a scale of 0 the wait is
// 0 seconds, so a paused game does not hold the panel back for ever.
Routine DesktopUIManager::ShowLevelCompletePanel() {
    // Half a second of real time at any running speed, one frame while paused.
    co_await Wait::Seconds(Time::timeScale() * 0.5);
    // The world is tested again because it may have gone during the wait.
    if (!world_) co_return;
    SetActive(levelCompletePanel, true);
    if (world_->ShouldShowRatePanel()) ShowRatePanel(true);
    const Category category = world_->LevelCategory();
    // The tutorial and the sandbox have no budget histogram, so the container is hidden and the
    // routine ends with the panel already open.
    if (category == Category::Tutorial || category == Category::Sandbox) {
        SetActive(histogramsContainer, false);
        co_return;
    }
    SetActive(histogramsContainer, true);
    // The bridge is compared with others of its own kind. A peak stress above 100 counts as a
    // break; exactly 100.0 still counts as unbroken.
    const StatsType kind =
        world_->MaxStressDuringLastSimulationPercentage() > 100.0f ? StatsType::BudgetBreak : StatsType::BudgetNoBreak;
    auto* histogram = ComponentOf<HistogramContainer>(histogramBudget);
    if (!histogram) co_return;
    // No data for this kind, given as a null pointer, shows the offline warning in place of the
    // graph.
    if (const StatsContainer* stats = world_->BudgetHistogram(kind))
        histogram->RefreshHistogramWithData(*stats, static_cast<float>(budgetSpent), world_->TotalBudget());
    else histogram->ShowOfflineWarning();
}

// Works only while the routine is still waiting; a panel that has already opened is closed by
// HideLevelWinFailPanels.
void DesktopUIManager::CancelPendingLevelComplete() { StopCoroutine(kShowLevelCompletePanel); }

// Serves one upload: the listener removes itself on the first answer, whatever the result, so
// listeners do not pile up over several wins.
void DesktopUIManager::SteamLeaderboardsScoreUploaded(bool) {
    Messenger::RemoveListener(StaticStrings::SteamLeaderboardsScoreUploaded, this,
                              &DesktopUIManager::SteamLeaderboardsScoreUploaded);
}

// --- The failure and the ways on --------------------------------------------------------------------------

void DesktopUIManager::ShowLevelFailed() {
    // The main menu's demonstration is never judged: no failure panel over the menu.
    if (world_ && world_->IsMainMenuLevel()) return;
    // A failure reported after the simulation has stopped opens no panel and shows no advert. The
    // level description is closed in either case.
    if (IsSimulating()) {
        SetActive(levelFailedPanel, true);
        ShowWinLoseAdvert();
    }
    SetActive(levelDescriptionPanel, false);
}

void DesktopUIManager::HideLevelWinFailPanels() {
    SetActive(levelFailedPanel, false);
    SetActive(levelCompletePanel, false);
}

void DesktopUIManager::RetryLevelPressed() {
    StopPressed();
    SetActive(levelFailedPanel, false);
}

void DesktopUIManager::ReplayLevelPressed() {
    // The next level's group is left in place while the camera is animating and removed otherwise.
    // This happens before StopPressed ends the simulation.
    if (world_ && !world_->IsCameraAnimating()) world_->DestroyUpcomingLevelGroup();
    StopPressed();
    SetActive(levelCompletePanel, false);
}

void DesktopUIManager::NextLevelPressed() {
    if (!world_) return;
    // The bridge is saved before anything else, so it is kept even when there is no next level and
    // the method returns early.
    world_->SaveToAutoSaveSlot();
    if (GameObject* start = buttonStart.get())
        if (auto* dropdown = start->GetComponentInChildren<OptionsDropdownButton>(true)) dropdown->Collapse();
    // On the last level the result panels stay open under the notice, because they are hidden only
    // after a real swap.
    if (!world_->HasNextLevel()) {
        SetActive(moreLevelsComing, true);
        return;
    }
    // The progress step chooses the level and the swap then brings it in, so the two must stay in
    // this order. The panels are hidden and the bars animated only after both.
    world_->ProgressToNextLevel();
    world_->ExecuteLevelSwap();
    SFXManager::Instance()->PlayLevelTransition();
    SetActive(levelCompletePanel, false);
    SetActive(levelCompleteStarsPanel, false);
    AnimateForLevelTransition(0.2f);
}

void DesktopUIManager::ToggleMoreLevelsComingSoon(bool value) { SetActive(moreLevelsComing, value); }

// --- Leaving the level ------------------------------------------------------------------------------------

void DesktopUIManager::Exit() {
    if (!world_) return;
    // The time scale is global, so a paused or sped-up level would otherwise pass its speed on to
    // the screen that follows.
    Time::SetTimeScale(1.0f);
    SetActive(levelLoadingPanel, true);
    // The loading panel gets a CanvasGroup on first use, since the fade works on the group's
    // alpha.
    auto* cover = levelLoadingPanel ? levelLoadingPanel->GetComponent<ui::CanvasGroup>() : nullptr;
    if (levelLoadingPanel && !cover) cover = levelLoadingPanel->AddComponent<ui::CanvasGroup>();
    // The callback holds a handle, so if the HUD is destroyed before the fade ends, DoExit is not
    // called on a dead object.
    Handle<DesktopUIManager> self = this;
    TweenSequence fade = Tween::Sequence();
    if (cover) {
        // The cover takes all pointer input from the start of the fade, so no control beneath it
        // can be pressed while the level is being left.
        cover->SetBlocksRaycasts(true);
        cover->SetInteractable(true);
        fade.Append(FadeCanvasGroup(cover, 1.0f, 0.1f));
    } else {
        // Without a loading panel the exit still waits the same 0.1 seconds.
        fade.AppendInterval(0.1f);
    }
    fade.AppendCallback([self] {
        if (self) self->DoExit();
    });
    fade.SetTarget(this);
    // This runs at once, while the fade is only beginning, so the map page is set before DoExit
    // loads the map.
    const int index = WorldIndexForCategory(world_->LevelCategory());
    if (index >= 0) world_->SetCurrentWorldIndex(index);
}

void DesktopUIManager::DoExit() {
    if (!world_) return;
    // All work on the level comes before the scene load: the world is told it is being left, then
    // the bridge is autosaved and the tracer's lines are cleared.
    world_->ExitingWorld();
    world_->SaveToAutoSaveSlot();
    world_->LineTracerClear();
    const Category category = world_->LevelCategory();
    // Other and sandbox levels lead back to the main menu. The rest lead to the level select
    // scene, but only once the tutorial has been completed; a player who leaves the tutorial
    // half-way also lands in the main menu.
    if (category == Category::Other || category == Category::Sandbox) world_->LoadMainMenu();
    else if (world_->HasCompletedTutorial()) world_->LoadLevelSelectScene();
    else world_->LoadMainMenu();
}

void DesktopUIManager::OnApplicationQuit() {
    // The first request is cancelled and turned into a question. QuitConfirm sets canQuit, which
    // lets the next request through. Without a world, or in a Tutorial or Other level, the program
    // quits without asking.
    if (!world_ || canQuit) return;
    const Category category = world_->LevelCategory();
    if (category == Category::Tutorial || category == Category::Other) return;
    Application::CancelQuit();
    SetActive(quitConfirmPanel, true);
}

void DesktopUIManager::QuitConfirm() {
    SetActive(quitConfirmPanel, false);
    if (world_) {
        // Both saves are made before the quit is asked for, as nothing here runs after it.
        world_->SaveToAutoSaveSlot();
        world_->SaveUserProgressNow();
    }
    // The flag must be set before QuitApplication. With it still false, OnApplicationQuit would
    // cancel the quit and open the panel again.
    canQuit = true;
    if (world_) world_->QuitApplication();
}

void DesktopUIManager::QuitCancel() { SetActive(quitConfirmPanel, false); }

// --- The rate prompt --------------------------------------------------------------------------------------

void DesktopUIManager::ShowRatePanel(bool value) {
    // Where the platform has a review prompt of its own, that is used and the HUD's panel stays
    // closed. A false value always goes on to hide the panel.
    if (value && NativeReviewRequest::CanRequestReview()) {
        NativeReviewRequest::RequestReview();
        return;
    }
    SetActive(ratePanel, value);
}

void DesktopUIManager::RateYes() {
    if (world_) {
        // Without a rating page set there is nothing to open.
        if (const std::string url = world_->StoreRatingUrl(); !url.empty()) world_->OpenURL(url);
        // The three answers share one stored value: yes stores the current build identifier, later
        // stores 0 and no stores -1. Yes is stored even when there was no page to open.
        world_->SetLastVersionRated(Static::BuildIdentifier);
    }
    SetActive(ratePanel, false);
}

void DesktopUIManager::RateLater() {
    if (world_) world_->SetLastVersionRated(0);
    SetActive(ratePanel, false);
}

void DesktopUIManager::RateNo() {
    if (world_) world_->SetLastVersionRated(-1);
    SetActive(ratePanel, false);
}

// --- Save, load and clear ---------------------------------------------------------------------------------

void DesktopUIManager::Save() {
    ToggleSavePanel();
    CollapseOptions();
}

void DesktopUIManager::Load() {
    ToggleLoadPanel();
    CollapseOptions();
}

void DesktopUIManager::ToggleSavePanel() { ToggleSlotPanel(savePanel, loadPanel, true); }

void DesktopUIManager::ToggleLoadPanel() { ToggleSlotPanel(loadPanel, savePanel, false); }

void DesktopUIManager::ToggleSlotPanel(const Handle<GameObject>& panel, const Handle<GameObject>& other, bool saving) {
    // Save and load are both switched off in expo mode.
    if (Static::expoMode || !world_) return;
    // The sandbox has its own save and load panels, so the HUD's two slot panels are not touched.
    // A running simulation is stopped first.
    if (world_->IsSandboxLevel()) {
        world_->StopSimulationIfNeeded();
        if (saving) world_->ShowSandboxSavePanel();
        else world_->ShowSandboxLoadPanel();
        return;
    }
    // The sound is chosen from the state before the switch: an open panel is about to close.
    // Moving this below the next SetActive would swap the two sounds.
    if (IsActive(panel)) SFXManager::Instance()->PlayDialogClose();
    else SFXManager::Instance()->PlayDialogOpen();
    SetActive(panel, !IsActive(panel));
    world_->InterruptSelectionAndPasting();
    // The other panel is closed on every call, so save and load are never open together.
    SetActive(other, false);
}

void DesktopUIManager::ShowClearConfirmPanel() {
    // Clearing is not offered during a simulation; the request is dropped without a sound.
    if (IsSimulating()) return;
    SFXManager::Instance()->PlayDialogOpen();
    SetActive(confirmClearPanel, true);
}

void DesktopUIManager::HideClearConfirmPanel() { SetActive(confirmClearPanel, false); }

void DesktopUIManager::Reset() {
    if (world_) world_->GUIReset();
    HideClearConfirmPanel();
    SelectRoad();
}

// --- Developer panel --------------------------------------------------------------------------------------

void DesktopUIManager::ShowDebugPanel() {
    SetText(debugLevelName, world_ ? world_->LevelName() : std::string());
    SetActive(debugPanel, true);
}

void DesktopUIManager::HideDebugPanel() { SetActive(debugPanel, false); }

void DesktopUIManager::LoadSolution() {
    if (world_) {
        // The reset comes first so that it acts on the old build and not on the solution just
        // loaded.
        world_->GUIReset();
        world_->GUILoadSolution();
    }
    HideDebugPanel();
}

void DesktopUIManager::SaveSolution() {
    if (world_) world_->GUISaveSolution();
    HideDebugPanel();
}

// --- Screen recording -------------------------------------------------------------------------------------

void DesktopUIManager::OpenReplayEditorWhileSimulating() {
    // The same control starts and ends a recording: pressed while one is running, it stops the
    // simulation.
    if (ScreenRecorder::IsRecording()) {
        StopPressed();
        return;
    }
    // As long as the settings still ask for the explanation, it is shown and the level paused, and
    // no recording starts on this press.
    if (SettingsManager::Instance()->ShouldShowUserNotification(Static::UserNotification::ReplayKit)) {
        SetActive(replayKitExplain, true);
        if (world_) world_->SetPause(true);
        return;
    }
    SetActive(replayKitWorking, true);
    Messenger::Broadcast(StaticStrings::StartRecording);
    // SetPause is called only when the level is not paused yet, after the start has been
    // broadcast.
    if (world_ && !world_->IsPaused()) world_->SetPause(true);
}

// The platform has no recorder here, so there is no preview to show.
void DesktopUIManager::OpenReplayEditor() { Log::Info("Screen recording is not available"); }

void DesktopUIManager::ShowReplayKitExplainPanel(bool value) { SetActive(replayKitExplain, value); }

void DesktopUIManager::ShowReplayKitWorkingPanel(bool value) { SetActive(replayKitWorking, value); }

void DesktopUIManager::ShowReplayKitRecordingDot(bool value) { SetActive(replayKitRecordingDot, value); }

void DesktopUIManager::ToggleCompetitionSubmissionPanel(bool value) { SetActive(competitionSubmissionPanel, value); }

// --- A shared replay by its id ----------------------------------------------------------------------------

Routine DesktopUIManager::GetReplay(std::string id) {
    // The address comes from the world, so a missing world and an unset server end the same way,
    // with a warning and no request.
    const std::string base = world_ ? world_->GalleryServiceUrl() : std::string();
    if (base.empty()) {
        Log::Warning("Replay download: no gallery server is set");
        co_return;
    }
    // The id is typed text, so it is escaped before it joins the path: "a b" becomes
    // "/gallery/getreplay/a%20b". An empty id leaves off the last segment and its slash.
    const std::string path = id.empty() ? std::string("/gallery/getreplay")
                                        : "/gallery/getreplay/" + UrlEncoding::EscapePathSegment(id);
    HttpRequest request = HttpRequest::Get(ServiceConfig::JoinUrl(base, path));
    request.maxBodyBytes = kMaxReplyBytes;
    // The client and the handle are locals of the coroutine, so both live on across the co_await
    // below. The reply is a reference into the handle and is valid only as long as that is.
    HttpClient client;
    HttpHandle handle = client.Send(std::move(request));
    co_await client.Await(handle);
    const HttpResponse& reply = handle.Result();
    if (!reply.IsSuccess()) {
        Log::Error("Replay download failed: {}", reply.error);
        co_return;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches together with JSON that is not an object, such as a bare list.
    const nlohmann::json body = nlohmann::json::parse(reply.Text(), nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Log::Error("Replay download: the reply is no replay record");
        co_return;
    }
    const auto saveFile = body.find("savefile");
    // A record without the field ends quietly, while a field of another type is logged as an
    // error. The type test must come before get_ref, which throws on anything but a string.
    if (saveFile == body.end()) co_return;
    if (!saveFile->is_string()) {
        Log::Error("Replay download: the replay record's save is not text");
        co_return;
    }
    const std::string& text = saveFile->get_ref<const std::string&>();
    // The word "empty" is treated like no text at all. The world is tested again because it may
    // have gone while the request was under way.
    if (text.empty() || text == "empty" || !world_) co_return;
    world_->ForceLoadReplaySolution(text);
}

}  // namespace vz::game
