#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

namespace vz::ui {
class CanvasGroup;
class Text;
}  // namespace vz::ui

namespace vz::game {

// The main menu: the canvas over the main-menu level. It leads to the campaign, the sandbox, the
// gallery, the options, the manual and the workshop, shows the new-build note, a tooltip and the quit
// confirmation, and owns the hidden replay loader that fetches a bridge by its gallery id and plays
// it. Lives and dies with the main-menu level.
class MainMenuUIController : public Component {
public:
    static constexpr std::string_view kReadOnePath = "/api/service/gallery/read/one/";
    static constexpr std::string_view kAuthorizationHeader = "X-Authorization";
    // Settings of the service configuration; with either empty no request is sent.
    static constexpr std::string_view kServiceUrlSetting = "galleryServiceUrl";
    static constexpr std::string_view kAccessValueSetting = "galleryAccessValue";
    static constexpr std::size_t kMaxReplyBytes = 8u * 1024u * 1024u;

    Handle<GameObject> onlineGalleryPanel;  // read by nothing
    Handle<GameObject> optionsMenu;         // read by nothing
    Handle<GameObject> newBuildPanel;
    Handle<ui::Text> newBuildDescriptionTitle;
    Handle<ui::Text> newBuildDescriptionText;
    Handle<GameObject> steamOnlyPanel;
    // Carries an AutoHideOnEnable and a text child.
    Handle<GameObject> tooltip;
    // Carries a ReplayLoaderPanel.
    Handle<GameObject> galleryLoaderPanel;
    // A full-screen cover with its own canvas group.
    Handle<GameObject> loadingPanel;
    Handle<GameObject> exitPanel;
    // The menu canvas's own group, faded in when the menu starts.
    Handle<ui::CanvasGroup> menuGroup;
    // The step reached in the hidden four-control gesture.
    int phase = 0;

    // Read from the service configuration when the menu is created; tests set their own.
    std::string galleryServiceUrl;
    std::string galleryAccessValue;

    void Awake() override;
    void Start() override;
    // L flips the replay loader box; otherwise Escape asks to quit. Nothing while an overlay panel shows.
    void Update() override;

    // --- Entries ---
    // Advert hook "ShowStart", then the loading cover and the world map (the tutorial while unfinished).
    void Campaign();
    void Sandbox();
    void WorkshopItemsPanel();
    void ToggleSteamOnlyPanel(bool value);
    void Gallery();
    void Options();
    void ShowManual();
    void ToggleNewBuildPanel(bool value);
    // The note of a build run for the first time; records the build either way.
    void CheckForNewBuild();
    void StartCompetition();
    void ShowTooltip(const std::string& text, bool autoHide);
    void HideTooltip();
    void ToggleCreditsPanel() {}
    void Adddestop() {}

    // --- The hidden gesture: One, Two, Three, Four in this order flips the replay loader box ---
    void One();
    void Two();
    void Three();
    void Four();
    void ResetPhase() { phase = 0; }

    void ShowExitPanel(bool value);
    void Exit();

    // --- Replays from the gallery ---
    // Starts the fetch of that gallery id; the loader box's button comes back on when it ends.
    void LoadSaveFileForReplay(const std::string& id);
    // Hands the bridge save text to the level and enters it; nothing for an empty or "empty" text, a
    // level the catalogue lacks or a placeholder.
    void LoadSaveFile(const std::string& savefile, const std::string& levelName);
    // The address of the read-one request for an id: the id is one escaped path segment.
    static std::string ReadOneUrl(std::string_view base, std::string_view id);

private:
    void ToggleGalleryLoaderPanel();
    void DoCampaign();
    void DoSandbox();
    void SetLoadButtonEnabled(bool value);
    Routine GetReplay(std::string id);
};

}  // namespace vz::game
