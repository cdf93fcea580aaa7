/*
 * Turns menu clicks and keys into scene loads, overlay calls and panel switches, and fetches a
 * replay from the gallery service by its id. Campaign and sandbox first raise the loading cover
 * and load their scene from its callback. A replay passes through GetReplay, which requests and
 * unpacks the record, and then LoadSaveFile, which checks the level, stores the bridge text in the
 * settings and enters the level. The panels are reached through handles that may be unset, in
 * which case the call does nothing.
 */
#include "ui/menus/MainMenuUIController.h"

#include <optional>
#include <utility>

#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/Static.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ServiceConfig.h"
#include "engine/net/UrlEncoding.h"
#include "engine/platform/Adverts.h"
#include "engine/scene/Application.h"
#include "engine/storage/AppPaths.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelManager.h"
#include "online/ReplayLoaderPanel.h"
#include "progress/SteamManager.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/menus/MenuWidgets.h"
#include "ui/widgets/AutoHideOnEnable.h"

namespace vz::game {
namespace {

void SetActive(const Handle<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

// Reads the object's own active flag; an unset handle counts as inactive.
bool IsActive(const Handle<GameObject>& go) { return go && go->activeSelf(); }

}  // namespace

void MainMenuUIController::Awake() {
    if (loadingPanel) {
        loadingPanel->SetActive(false);
        if (auto* group = loadingPanel->GetComponent<ui::CanvasGroup>()) group->SetAlpha(0.0f);
    }
    // The menu is made transparent here so that the fade in Start has 0 to begin from.
    if (menuGroup) menuGroup->SetAlpha(0.0f);
    ServiceConfig config;
    config.Load(AppPaths::ResourceFolder() / "config.json", AppPaths::DataFolder() / "config.json");
    galleryServiceUrl = config.Get(kServiceUrlSetting);
    galleryAccessValue = config.Get(kAccessValueSetting);
}

void MainMenuUIController::Start() {
    // The last argument keeps this fade on game time, unlike the loading cover, which runs on real
    // time.
    if (menuGroup) MenuWidgets::FadeGroup(menuGroup.get(), 1.0f, 1.0f, false);
}

void MainMenuUIController::Update() {
    if (VuzazevOverlay::Instance()->IsOverlayShowing()) return;
    if (Input::GetKeyDown(KeyCode::L)) {
        ToggleGalleryLoaderPanel();
        // Returning here means that L wins when both keys go down in the same frame.
        return;
    }
    // Escape opens the question but does not close it again; that is left to the panel's cancel
    // button.
    if (Input::GetKeyDown(KeyCode::Escape)) SetActive(exitPanel, true);
}

// --- Entries -------------------------------------------------------------------------------------

void MainMenuUIController::Campaign() {
    Adverts::Call("ShowStart");
    SFXManager::Instance()->PlayDialogOpen();
    // The callback usually runs after the cover's fade, when this menu may already be gone, hence
    // the handle in place of a plain this.
    Handle<MainMenuUIController> self = this;
    MenuWidgets::ShowLoadingCover(loadingPanel.get(), [self] {
        if (self) self->DoCampaign();
    });
}

// Runs from the cover's callback, so the scene change begins behind an opaque cover, or at once if
// there is no cover to show.
void MainMenuUIController::DoCampaign() {
    LevelManager* levels = LevelManager::Instance();
    if (levels->HasCompletedTutorial())
        levels->LoadLevelSelectScene();
    else
        levels->LoadFirstLevel(false);
}

// Takes the same path as Campaign, but without the advert hook.
void MainMenuUIController::Sandbox() {
    SFXManager::Instance()->PlayDialogOpen();
    Handle<MainMenuUIController> self = this;
    MenuWidgets::ShowLoadingCover(loadingPanel.get(), [self] {
        if (self) self->DoSandbox();
    });
}

void MainMenuUIController::DoSandbox() { LevelManager::Instance()->LoadSandbox(); }

// The workshop browser needs Steam; without it the player gets the notice panel and the overlay is
// not touched.
void MainMenuUIController::WorkshopItemsPanel() {
    if (SteamManager::Initialized())
        VuzazevOverlay::Instance()->ShowWorkshopBrowser(true);
    else
        SetActive(steamOnlyPanel, true);
}

void MainMenuUIController::ToggleSteamOnlyPanel(bool value) { SetActive(steamOnlyPanel, value); }

void MainMenuUIController::Gallery() {
    SFXManager::Instance()->PlayDialogOpen();
    VuzazevOverlay::Instance()->OpenGallery();
}

void MainMenuUIController::Options() { VuzazevOverlay::Instance()->ShowSettingsPanel(true); }

void MainMenuUIController::ShowManual() { VuzazevOverlay::Instance()->ShowManual(true); }

void MainMenuUIController::ToggleNewBuildPanel(bool value) { SetActive(newBuildPanel, value); }

void MainMenuUIController::CheckForNewBuild() {
    SettingsManager* settings = SettingsManager::Instance();
    if (!settings->IsNewBuildBeingRunForFirstTime()) return;
    const std::string note = Static::GetDisplayStringForNewBuildIdentifier(Static::BuildIdentifier);
    if (!note.empty()) {
        SetActive(newBuildPanel, true);
        if (newBuildDescriptionTitle)
            newBuildDescriptionTitle->SetText("New Early Access Build: " + std::string(Static::BuildVersion));
        if (newBuildDescriptionText) newBuildDescriptionText->SetText(note);
    }
    // Stands outside the test for a note, so a build without one is recorded as well and the check
    // does not come back to it at the next start.
    settings->UpdateToNewBuildIdentifier();
}

void MainMenuUIController::StartCompetition() { LevelManager::Instance()->LoadLevelByName("Pax"); }

void MainMenuUIController::ShowTooltip(const std::string& text, bool autoHide) {
    if (!tooltip) return;
    tooltip->SetActive(true);
    // With autoHide false the hiding component is switched off, and the tooltip is left for
    // HideTooltip to close.
    if (auto* hide = tooltip->GetComponent<AutoHideOnEnable>()) hide->SetEnabled(autoHide);
    if (auto* label = tooltip->GetComponentInChildren<ui::Text>(true)) label->SetText(text);
}

void MainMenuUIController::HideTooltip() { SetActive(tooltip, false); }

// --- Gesture, exit -------------------------------------------------------------------------------

void MainMenuUIController::One() { phase = phase == 0 ? 1 : 0; }
// A control used out of turn sets the phase back to 0 and does not count as a new first step. One,
// One, Two gives 1, 0, 0, so the gesture has to start over with One.
void MainMenuUIController::Two() { phase = phase == 1 ? 2 : 0; }
void MainMenuUIController::Three() { phase = phase == 2 ? 3 : 0; }

// Unlike the other three, Four leaves the phase alone when it comes too early: at phase 2 it
// changes nothing, and Three followed by Four still flips the box.
void MainMenuUIController::Four() {
    if (phase != 3) return;
    ToggleGalleryLoaderPanel();
    phase = 0;
}

void MainMenuUIController::ToggleGalleryLoaderPanel() { SetActive(galleryLoaderPanel, !IsActive(galleryLoaderPanel)); }

void MainMenuUIController::ShowExitPanel(bool value) { SetActive(exitPanel, value); }

void MainMenuUIController::Exit() { Application::Quit(); }

// --- Replays from the gallery --------------------------------------------------------------------

void MainMenuUIController::LoadSaveFileForReplay(const std::string& id) { StartCoroutine("GetReplay", GetReplay(id)); }

std::string MainMenuUIController::ReadOneUrl(std::string_view base, std::string_view id) {
    // Escaping keeps a slash inside the id from starting a new path segment. Dots are legal
    // characters in a segment and pass through unchanged, which is why the two dot names get their
    // own treatment: the id ".." ends up as "%2E%2E" behind kReadOnePath.
    std::string segment = UrlEncoding::EscapePathSegment(id);
    // "." and ".." would climb the path rather than name an item.
    if (segment == "." || segment == "..") segment = segment == "." ? "%2E" : "%2E%2E";
    return ServiceConfig::JoinUrl(std::string(base), std::string(kReadOnePath) + segment);
}

void MainMenuUIController::SetLoadButtonEnabled(bool value) {
    if (!galleryLoaderPanel) return;
    if (auto* box = galleryLoaderPanel->GetComponent<ReplayLoaderPanel>()) box->SetLoadButtonEnabled(value);
}

// Takes the id by value because the coroutine goes on after the caller's string may be gone. Each
// co_return comes after the load button has been switched on again; a new early exit has to do the
// same, or the button stays off.
Routine MainMenuUIController::GetReplay(std::string id) {
    Log::Info("{}", id);
    if (id.empty() || galleryServiceUrl.empty() || galleryAccessValue.empty()) {
        Log::Warning("Replay fetch: no id, gallery address or access value; nothing requested");
        SetLoadButtonEnabled(true);
        co_return;
    }
    HttpRequest request = HttpRequest::Get(ReadOneUrl(galleryServiceUrl, id));
    request.headers.emplace_back(std::string(kAuthorizationHeader), galleryAccessValue);
    request.maxBodyBytes = kMaxReplyBytes;
    HttpClient client;
    HttpHandle handle = client.Send(std::move(request));
    // The coroutine is suspended here while the menu keeps running. The client and the handle are
    // locals of the coroutine, so they survive the wait, and the reply below refers into the
    // handle.
    co_await client.Await(handle);
    const HttpResponse& reply = handle.Result();
    if (!reply.IsSuccess()) {
        Log::Error("{}", reply.error);
        SetLoadButtonEnabled(true);
        co_return;
    }
    LevelJsonReader reader;
    std::optional<LevelJsonReader::Json> root = reader.Parse(reply.Text());
    // The service answers with an array, of which the first element is used. The conditional
    // applies to the whole chain of tests, so a failed parse, another JSON type or an empty array
    // all give null. The pointer refers into root, which must outlive it.
    const LevelJsonReader::Json* first = root && root->is_array() && !root->empty() ? &root->front() : nullptr;
    if (!first || !first->is_object()) {
        Log::Error("Replay fetch: the reply holds no replay record{}{}", root ? "" : ": ", root ? "" : reader.error());
        SetLoadButtonEnabled(true);
        co_return;
    }
    std::string saveText;
    std::string levelName;
    for (auto it = first->begin(); it != first->end(); ++it) {
        // Skipping other types keeps get<std::string>() from throwing. A record whose "level" is
        // the number 5 leaves levelName empty and is turned away below.
        if (!it.value().is_string()) continue;
        if (it.key() == "savefile_contents") saveText = it.value().get<std::string>();
        if (it.key() == "level") levelName = it.value().get<std::string>();
    }
    // Done before the test so that it covers both the incomplete record and the successful load.
    SetLoadButtonEnabled(true);
    if (levelName.empty() || saveText.empty()) {
        Log::Warning("Replay fetch: the record lacks its level or its bridge");
        co_return;
    }
    LoadSaveFile(saveText, levelName);
}

void MainMenuUIController::LoadSaveFile(const std::string& savefile, const std::string& levelName) {
    if (savefile.empty() || savefile == "empty") {
        Log::Warning("Replay without a bridge; nothing loaded");
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    const LevelManager::Level* level = levels->GetLevelByName(levelName);
    // The level is checked before anything is stored, so a rejected replay leaves no bridge text
    // behind in the settings.
    if (!level || level->fileType == LevelManager::FileType::Placeholder) {
        Log::Warning("Replay for a level this game does not have: {}", levelName);
        return;
    }
    // Has to come before the load: LoadLevelByName receives just the name, and the bridge text
    // travels through the settings.
    SettingsManager::Instance()->SetSaveFileFromReplay(savefile);
    levels->LoadLevelByName(levelName);
}

}  // namespace vz::game
