#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class Button;
class FolderPicker;
class Slider;
class Text;
class Toggle;
}  // namespace vz::ui

namespace vz::game {

class KeyMappingPanel;

// The full options panel of the main menu: six tabs editing a working copy of the settings, which
// reaches the settings store only on Save. Audio moves are heard at once as a preview. A Save that
// changes the screen mode switches it and counts down ten seconds; unless the player keeps the new
// mode in time, the old one returns. Every widget is a scene object the builder wires.
class OptionsUIController : public Component {
public:
    struct Language {
        std::string_view stored;
        std::string_view shown;
    };
    // Index = the language slider's value.
    static constexpr std::array<Language, 10> SupportedLanguages{{{"English", "English"},
                                                                  {"French", "Français"},
                                                                  {"Italian", "Italiano"},
                                                                  {"German", "Deutsch"},
                                                                  {"Spanish", "Español"},
                                                                  {"Portuguese", "Portuguese"},
                                                                  {"Russian", "русский"},
                                                                  {"Japanese", "日本語"},
                                                                  {"Chinese", "中文"},
                                                                  {"Korean", "한국어"}}};
    static constexpr float kOpenFadeDuration = 0.2f;
    // The data/config.json key of the studio's page about the audience integration.
    static constexpr std::string_view kAudienceInfoPageSetting = "audienceInfoPageUrl";

    // --- Scene references --------------------------------------------------------------------------
    Handle<GameObject> panelControls, panelVideo, panelSound, panelOther, panelSocial, panelTwitch;
    Handle<GameObject> buttonControls, buttonVideo, buttonSound, buttonOther, buttonSocial, buttonTwitch;
    Color selectedTabColor{0.20f, 0.50f, 0.90f, 1.0f};
    Color unselectedTabColor{0.30f, 0.32f, 0.36f, 1.0f};

    Handle<ui::Slider> optionsMasterAudioSlider, optionsSFXSlider, optionsMusicSlider, optionsResolutionSlider,
        optionsShadowQualitySlider, optionsShadowFilterSlider, optionsAAQualitySlider, optionsLanguageSlider,
        optionsmouseWheelSlider, ropeDynamicsSlider, optionsReplayLengthSlider;
    Handle<ui::Toggle> optionsFullscreenToggle, optionsWaterPhysicsToggle, optionsVSyncToggle, optionsAOToggle,
        optionsColorBlindToggle;
    Handle<GameObject> displayDropdownGroup;

    Handle<ui::Text> resolutionText, shadowQualityVerboseText, shadowFilterVerboseText, aaQualityVerboseText,
        languageVerboseText, ropeDynamicsVerboseText, replayLengthVerboseText, replayPathLabel;

    Handle<GameObject> resolutionReverterPanel;
    Handle<ui::Text> resolutionRevertPanelCountdownLabel;
    Handle<GameObject> deleteProgressPanel, resetControlsPanel, twitchAuthPanel;
    // The open folder picker, while one is open.
    Handle<ui::FolderPicker> pathBrowser;
    // The key mapping list on the Controls tab.
    Handle<KeyMappingPanel> keyMappingPanel;

    // --- Working copy and state --------------------------------------------------------------------
    float masterAudio = 1.0f, sfxLevel = 1.0f, musicLevel = 1.0f;
    int aaQuality = 0, shadowQuality = 0, shadowFilter = 0, waterPhysics = 0, vsync = 0;
    bool ao = false, colorBlind = false;
    std::string language;
    float mouseWheelSpeed = 1.0f;
    int ropeDynamics = 0, replayLength = 0, display = 1, fullscreen = 0, resolutionIndex = 0;
    std::vector<Resolution> availableResolutions;
    bool resolutionChanged = false;
    int oldW = 0, oldH = 0, oldFullscreen = 0;
    float oldMasterLevel = 1.0f, oldSFXLevel = 1.0f;
    bool applyingNewResolution = false;
    float newResolutionDelta = 0.0f;
    float countDownTimer = 10.0f;

    // --- Operations bound to the panel's controls -------------------------------------------------
    void SwitchTab(GameObject* sender);
    void MasterAudioSliderChanged(float value);
    void SFXAudioSliderChanged(float value);
    void MusicAudioSliderChanged(float value);
    void Togglefullscreen(bool value);
    void ResolutionIndexChanged(float value);
    void DisplayDropdownChanged(int value);
    void AAQualitySliderChanged(float value);
    void ShadowQualitySliderChanged(float value);
    void ShadowFilterSliderChanged(float value);
    void RopeDynamicsSliderChanged(float value);
    void ReplaySliderIndexChanged(float value);
    void LanguageIndexChanged(float value);
    void MouseWheelSliderChanged(float value) { mouseWheelSpeed = value; }
    void ToggleWaterPhysics(bool value) { waterPhysics = value ? 1 : 0; }
    void ToggleVSync(bool value) { vsync = value ? 1 : 0; }
    void ToggleAO(bool value) { ao = value; }
    void ToggleColorBlind(bool value) { colorBlind = value; }
    void OptionsSave();
    void OptionsCancel();
    void ConfirmNewResolutionSettings();
    void CancelNewResolutionSettings();
    void ToggleResolutionReverterPanel(bool value);
    void OpenPathBrowser();
    void ResetControls();
    void ShowResetConfirmPanel(bool value);
    void ResetConfirm();
    void ResetCancel();
    void ToggleDeleteCampaignProgress(bool value);
    void ConfirmDeleteProgres();
    void CancelDeleteProgress();
    void ResetNotifications();
    void ShowTwitchAuthPanel(bool value);
    // The sign-in page that calls these is not part of this game.
    void TwitchAuthSuccess(const std::string& token, const std::string& user);
    void TwitchAuthFail();
    // The audience page under the audience tab shows the sign-in's outcome.
    void RefreshAudiencePage();
    void TwitchMoreInfoClicked();
    void UpdateColorsOnControls();

    static int LanguageToInt(std::string_view language);
    static std::string IntToLanguage(int index);
    static std::string IntToLanguageVerbose(int index);
    // The lookups of both panels' language tables: the row of a stored name (0 when absent), and a
    // row's stored and shown names ("English" outside the table).
    static int IndexIn(std::span<const Language> table, std::string_view stored);
    static std::string StoredIn(std::span<const Language> table, int index);
    static std::string ShownIn(std::span<const Language> table, int index);
    // The audio previews both panels' sliders give: what is heard follows the moved level at once.
    static void PreviewMaster(float master, float sfx, float music);
    static void PreviewSfx(float master, float sfx);
    static void PreviewMusic(float master, float music);
    // The label of a slider's step, or empty outside its table (the caption then stays).
    static std::string AAQualityCaption(int value);
    static std::string ShadowQualityCaption(int value);
    static std::string ShadowFilterCaption(int value);
    static std::string RopeDynamicsCaption(int value);

    // The seconds left, as the countdown label shows them.
    static std::string CountdownText(float secondsLeft);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Load();
    void OptionsHide();
    void ApplyResolutionIndex();
    float PanelAlpha() const;
    void SetReplayCaption(bool opening);
    void Revert(bool keepPanel);

    bool created_ = false;
};

}  // namespace vz::game
