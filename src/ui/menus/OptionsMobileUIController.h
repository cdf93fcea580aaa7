#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "ui/menus/OptionsUIController.h"

namespace vz::ui {
class Slider;
class Text;
class Toggle;
}  // namespace vz::ui

namespace vz::game {

// The touch options panel of the HUD: audio levels, language, the two drawing aids, notification
// reset and deletion of campaign progress. Like the full panel it edits a copy that reaches the
// settings store only on Save; it reads the store afresh every time it shows, so it never undoes
// what the full panel saved meanwhile.
class OptionsMobileUIController : public Component {
public:
    using Language = OptionsUIController::Language;
    static constexpr std::array<Language, 11> SupportedLanguages{{{"English", "English"},
                                                                  {"French", "Français"},
                                                                  {"Italian", "Italiano"},
                                                                  {"German", "Deutsch"},
                                                                  {"Spanish", "Español"},
                                                                  {"Portuguese", "Portuguese"},
                                                                  {"Russian", "русский"},
                                                                  {"Japanese", "日本語"},
                                                                  {"ChineseSimplified", "简体中文"},
                                                                  {"ChineseTraditional", "繁體中文"},
                                                                  {"Korean", "한국어"}}};

    Handle<ui::Toggle> autoDrawToggle, autoTriangleToggle;
    Handle<ui::Slider> optionsLanguageSlider, optionsMasterAudioSlider, optionsSFXSlider, optionsMusicSlider;
    Handle<ui::Text> languageVerboseText;
    Handle<GameObject> deleteProgressPanel;

    float masterAudio = 1.0f, sfxLevel = 1.0f, musicLevel = 1.0f;
    bool autoDraw = true, autoTriangle = true;
    std::string language;
    float oldMasterLevel = 1.0f, oldSFXLevel = 1.0f;

    void MasterAudioSliderChanged(float value);
    void SFXAudioSliderChanged(float value);
    void MusicAudioSliderChanged(float value);
    void AutoDrawToggleChanged(bool value) { autoDraw = value; }
    void AutoTriangleToggleChanged(bool value) { autoTriangle = value; }
    void LanguageIndexChanged(float value);
    void OptionsSave();
    void OptionsCancel();
    void ToggleDeleteCampaignProgress(bool value);
    void ConfirmDeleteProgres();
    void CancelDeleteProgress();
    void ResetNotifications();

    static int LanguageToInt(std::string_view language);
    static std::string IntToLanguage(int index);
    static std::string IntToLanguageVerbose(int index);

    void OnEnable() override;

private:
    void Load();
    void Hide();
};

}  // namespace vz::game
