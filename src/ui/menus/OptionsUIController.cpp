/*
 * Fills the options widgets from SettingsManager, takes their changes into member fields and
 * writes those back when the player saves. Load runs on creation and again on each enable, so
 * whatever an earlier visit left in the fields is overwritten. Control handlers change the fields,
 * with sound as the part that is heard straight away. OptionsSave compares the fields with the
 * store to decide which subsystems to touch, then overwrites the store, so the comparisons must
 * come first. Update runs the screen mode countdown and the Return and Escape keys. The replay
 * folder, key bindings, notifications and campaign progress bypass Save and act at once.
 */
#include "ui/menus/OptionsUIController.h"

#include <cmath>
#include <filesystem>

#include "core/MusicManager.h"
#include "core/PrefabAssets.h"
#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/input/KeyCode.h"
#include "engine/net/ServiceConfig.h"
#include "engine/storage/AppPaths.h"
#include "engine/text/Localization.h"
#include "engine/platform/Platform.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FolderPicker.h"
#include "engine/ui/Hotkeys.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/GIFRecoder.h"
#include "online/KelvaTwitchManager.h"
#include "progress/UserProgressManager.h"
#include "tutorial/VuzazevOverlay.h"
#include "ui/hud/HudControls.h"
#include "ui/ScriptLocalization.h"
#include "ui/menus/KeyMappingPanel.h"
#include "ui/menus/KeyMappingRowElement.h"
#include "ui/menus/TwitchOptionsPanel.h"

namespace vz::game {

using hud::SetActive;

namespace {

// Like the two setters below, this skips an empty handle, so a scene may leave a widget out.
void SetText(const Handle<ui::Text>& label, const std::string& text) {
    if (ui::Text* t = label.get()) t->SetText(text);
}

void SetSlider(const Handle<ui::Slider>& slider, float value) {
    if (ui::Slider* s = slider.get()) s->SetValue(value);
}

void SetToggle(const Handle<ui::Toggle>& toggle, bool value) {
    if (ui::Toggle* t = toggle.get()) t->SetIsOn(value);
}

void SetMaster(float volume) { SoundSystem::Instance().SetMasterVolume(volume); }

// Null while no music manager exists; callers test the result before using it.
MusicManager* Music() { return MusicManager::Exists() ? MusicManager::Instance() : nullptr; }

}  // namespace

int OptionsUIController::IndexIn(std::span<const Language> table, std::string_view stored) {
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].stored == stored) return static_cast<int>(i);
    return 0;
}

std::string OptionsUIController::StoredIn(std::span<const Language> table, int index) {
    // The range is checked before the cast, because a negative index turned into size_t would
    // become a huge offset.
    if (index < 0 || index >= static_cast<int>(table.size())) return "English";
    return std::string(table[static_cast<size_t>(index)].stored);
}

std::string OptionsUIController::ShownIn(std::span<const Language> table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return "English";
    return std::string(table[static_cast<size_t>(index)].shown);
}

// The slider value is the link between the two names: "German" gives 3, IntToLanguage(3) gives
// "German" back and IntToLanguageVerbose(3) gives "Deutsch".
int OptionsUIController::LanguageToInt(std::string_view language) { return IndexIn(SupportedLanguages, language); }
std::string OptionsUIController::IntToLanguage(int index) { return StoredIn(SupportedLanguages, index); }
std::string OptionsUIController::IntToLanguageVerbose(int index) { return ShownIn(SupportedLanguages, index); }

// The master level is a factor in both products, so moving it has to refresh effects and music
// alike. With master 0.5, sfx 0.8 and music 0.6 the sound system gets 0.4 and the music manager
// 0.3.
void OptionsUIController::PreviewMaster(float master, float sfx, float music) {
    SetMaster(sfx * master);
    if (MusicManager* m = Music()) m->PreviewNewVolume(master * music);
}

void OptionsUIController::PreviewSfx(float master, float sfx) { SetMaster(master * sfx); }

void OptionsUIController::PreviewMusic(float master, float music) {
    if (MusicManager* m = Music()) m->PreviewNewVolume(master * music);
}

// The value is a step number and not a sample count: step 2 reads "4x". OptionsSave passes the
// same step to QualitySettings.
std::string OptionsUIController::AAQualityCaption(int value) {
    switch (value) {
        case 0: return ScriptLocalization::Get("Off");
        case 1: return "2x";
        case 2: return "4x";
        case 3: return "8x";
        default: return {};
    }
}

std::string OptionsUIController::ShadowQualityCaption(int value) {
    // The array order is the slider order, and each entry is the term looked up for translation,
    // so 4 gives the text for "Very High".
    static constexpr std::array<std::string_view, 5> terms{"Off", "Low", "Medium", "High", "Very High"};
    if (value < 0 || value >= static_cast<int>(terms.size())) return {};
    return ScriptLocalization::Get(terms[static_cast<size_t>(value)]);
}

std::string OptionsUIController::ShadowFilterCaption(int value) {
    switch (value) {
        case 0: return ScriptLocalization::Get("Hard");
        case 1: return "PCF 2x2";
        case 2: return "PCF 3x3";
        case 3: return "PCF 4x4";
        default: return {};
    }
}

std::string OptionsUIController::RopeDynamicsCaption(int value) {
    static constexpr std::array<std::string_view, 3> terms{"Off", "Medium", "High"};
    if (value < 0 || value >= static_cast<int>(terms.size())) return {};
    return ScriptLocalization::Get(terms[static_cast<size_t>(value)]);
}

// Rounds up, so 9.2 seconds still reads "10" and 0.3 reads "1"; "0" appears only once the time has
// run out.
std::string OptionsUIController::CountdownText(float secondsLeft) {
    return std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void OptionsUIController::Awake() {
    // Keeps the setup to a single run even if Awake is called again.
    if (created_) return;
    created_ = true;
    // Must precede Load, which searches this list for the stored screen size.
    availableResolutions = Screen::resolutions();
    // The last valid index, 9 for ten languages. It is set before Load so that the slider can take
    // the stored language's row without clamping it.
    if (ui::Slider* s = optionsLanguageSlider.get()) s->SetMaxValue(static_cast<float>(SupportedLanguages.size() - 1));
    Load();
    SetActive(displayDropdownGroup, false);
}

// Every opening starts on the Controls tab with freshly loaded values. The group is made
// transparent before Load on purpose: ResolutionIndexChanged ignores calls while the alpha is not
// 1, so filling the widgets is not taken for a choice of resolution.
void OptionsUIController::OnEnable() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayDialogOpen();
    SwitchTab(buttonControls.get());
    if (ui::CanvasGroup* group = gameObject()->GetComponentInChildren<ui::CanvasGroup>(true)) {
        group->SetAlpha(0.0f);
        // Ends a fade left from an earlier opening, which would otherwise drive the same alpha
        // together with the new one. SetTarget below is what ties the tween to the group for this
        // call.
        Tween::Kill(group);
        Tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
                  kOpenFadeDuration)
            ->SetUpdate(true)
            ->SetTarget(group);
    }
    Load();
    // Load writes the other step captions but not this one, so it is written here.
    SetReplayCaption(true);
}

// Without a canvas group there is no fade to wait for, so the panel counts as fully open.
float OptionsUIController::PanelAlpha() const {
    const ui::CanvasGroup* group = gameObject()->GetComponentInChildren<ui::CanvasGroup>(true);
    return group ? group->alpha() : 1.0f;
}

// Shows the panel paired with the clicked button and hides the other five. A null sender, or one
// that is not a tab button, hides all six.
void OptionsUIController::SwitchTab(GameObject* sender) {
    const std::array<std::pair<Handle<GameObject>*, Handle<GameObject>*>, 6> tabs{{{&buttonControls, &panelControls},
                                                                                 {&buttonVideo, &panelVideo},
                                                                                 {&buttonSound, &panelSound},
                                                                                 {&buttonOther, &panelOther},
                                                                                 {&buttonSocial, &panelSocial},
                                                                                 {&buttonTwitch, &panelTwitch}}};
    for (const auto& [button, panel] : tabs) {
        // The null test matters: an unwired button also yields null and would otherwise match a
        // null sender.
        const bool chosen = sender && button->get() == sender;
        SetActive(*panel, chosen);
        if (GameObject* b = button->get())
            if (ui::Image* image = b->GetComponent<ui::Image>()) image->SetColor(chosen ? selectedTabColor : unselectedTabColor);
    }
}

// Reads the store into the working copy, pushes it to the widgets, then repairs what the widgets'
// handlers may have altered on the way. It also records the levels that OptionsCancel returns to.
void OptionsUIController::Load() {
    SettingsManager* s = SettingsManager::Instance();
    fullscreen = s->fullscreen;
    masterAudio = s->masterAudioLevel;
    sfxLevel = s->sfxLevel;
    musicLevel = s->musicLevel;
    aaQuality = s->aaQuality;
    shadowQuality = s->shadowQuality;
    shadowFilter = s->shadowFilter;
    waterPhysics = s->waterPhysics;
    ao = s->ao;
    vsync = s->vsync;
    language = s->language;
    mouseWheelSpeed = s->mouseWheelSpeed;
    colorBlind = s->colorBlind;
    ropeDynamics = s->ropeDynamics;
    replayLength = s->replayLength;
    display = s->display;

    // If the list repeats a size, the last match wins. If the stored size is not listed, the index
    // keeps its previous value; OptionsSave then leaves the stored size alone as long as
    // resolutionChanged is false.
    for (size_t i = 0; i < availableResolutions.size(); ++i)
        if (availableResolutions[i].width == s->resolutionWidth && availableResolutions[i].height == s->resolutionHeight)
            resolutionIndex = static_cast<int>(i);

    // Copies first, controls after: each control's handler reads the copy back as it changes.
    const float master = masterAudio, sfx = sfxLevel, music = musicLevel;
    // Locals hold the values because setting one widget can run a handler that overwrites a field
    // before its own widget has been filled.
    const int aa = aaQuality, shadowQ = shadowQuality, shadowF = shadowFilter, rope = ropeDynamics, replay = replayLength;
    const int water = waterPhysics, sync = vsync, full = fullscreen;
    const float wheel = mouseWheelSpeed;
    const bool occlusion = ao, blind = colorBlind;
    const std::string lang = language;
    SetSlider(optionsMasterAudioSlider, master);
    SetSlider(optionsSFXSlider, sfx);
    SetSlider(optionsMusicSlider, music);
    SetToggle(optionsFullscreenToggle, full > 0);
    if (ui::Slider* r = optionsResolutionSlider.get()) {
        // An empty list gives a maximum of 0 instead of -1; the size is cast to int first so that
        // the subtraction is signed.
        r->SetMaxValue(static_cast<float>(std::max<int>(0, static_cast<int>(availableResolutions.size()) - 1)));
        r->SetValue(static_cast<float>(resolutionIndex));
    }
    SetSlider(ropeDynamicsSlider, static_cast<float>(rope));
    SetSlider(optionsAAQualitySlider, static_cast<float>(aa));
    SetSlider(optionsShadowQualitySlider, static_cast<float>(shadowQ));
    SetSlider(optionsShadowFilterSlider, static_cast<float>(shadowF));
    SetToggle(optionsWaterPhysicsToggle, water > 0);
    SetToggle(optionsVSyncToggle, sync > 0);
    SetSlider(optionsmouseWheelSlider, wheel);
    // An unknown language shows as row 0, English, on the slider, while the stored name is put
    // back into the field further down.
    SetSlider(optionsLanguageSlider, static_cast<float>(LanguageToInt(lang)));
    SetSlider(optionsReplayLengthSlider, static_cast<float>(replay));
    SetToggle(optionsAOToggle, occlusion);
    SetToggle(optionsColorBlindToggle, blind);
    SetText(replayPathLabel, s->replayPath);
    // Sliders clamp to their ranges; the store's values are what a Save writes unless moved.
    masterAudio = master;
    sfxLevel = sfx;
    musicLevel = music;
    fullscreen = full;
    // A stored language the table lacks stays unless the player moves the slider.
    language = lang;

    // A slider already at its value reports no change, so the captions are written here too.
    if (ui::Text* t = languageVerboseText.get()) t->SetText(IntToLanguageVerbose(LanguageToInt(language)));
    if (std::string c = AAQualityCaption(aaQuality); !c.empty()) SetText(aaQualityVerboseText, c);
    if (std::string c = ShadowQualityCaption(shadowQuality); !c.empty()) SetText(shadowQualityVerboseText, c);
    if (std::string c = ShadowFilterCaption(shadowFilter); !c.empty()) SetText(shadowFilterVerboseText, c);
    if (std::string c = RopeDynamicsCaption(ropeDynamics); !c.empty()) SetText(ropeDynamicsVerboseText, c);
    ApplyResolutionIndex();
    // Taken after the levels were restored, so these are the store's values and not ones clamped
    // by a slider.
    oldMasterLevel = masterAudio;
    oldSFXLevel = sfxLevel;
    // Setting the fullscreen toggle or the resolution above may have raised this flag, so it is
    // cleared after them; from here on it means that the player changed something.
    resolutionChanged = false;
    UpdateColorsOnControls();
}

// Stripes the key mapping rows with alternating greys, 0.1 for the first, 0.2 for the second, and
// so on. A row without a background still counts, so the pattern of the rows after it stays the
// same.
void OptionsUIController::UpdateColorsOnControls() {
    GameObject* controls = panelControls.get();
    if (!controls) return;
    int position = 0;
    for (KeyMappingRowElement* row : controls->GetComponentsInChildren<KeyMappingRowElement>(true)) {
        const float grey = position % 2 == 0 ? 0.1f : 0.2f;
        if (ui::Image* bg = row->background.get()) bg->SetColor({grey, grey, grey, 1.0f});
        ++position;
    }
}

// Zero means no replay and shows a word; any other length, such as 10, shows the number followed
// by the translated unit.
void OptionsUIController::SetReplayCaption(bool opening) {
    if (replayLength == 0) SetText(replayLengthVerboseText, opening ? ScriptLocalization::Get("Off") : "Off");
    else SetText(replayLengthVerboseText, std::to_string(replayLength) + " " + ScriptLocalization::Get("Seconds (time)"));
}

void OptionsUIController::MasterAudioSliderChanged(float value) {
    masterAudio = value;
    PreviewMaster(masterAudio, sfxLevel, musicLevel);
}

void OptionsUIController::SFXAudioSliderChanged(float value) {
    PreviewSfx(masterAudio, value);
    sfxLevel = value;
}

void OptionsUIController::MusicAudioSliderChanged(float value) {
    PreviewMusic(masterAudio, value);
    musicLevel = value;
}

// Only records the wish; the screen itself switches in OptionsSave.
void OptionsUIController::Togglefullscreen(bool value) {
    fullscreen = value ? 1 : 0;
    resolutionChanged = true;
}

void OptionsUIController::ApplyResolutionIndex() { ResolutionIndexChanged(static_cast<float>(resolutionIndex)); }

void OptionsUIController::ResolutionIndexChanged(float value) {
    // The opening fade (and the load it starts with) must not count as the player's choice.
    if (PanelAlpha() != 1.0f) return;
    // An index outside the list is dropped, which leaves the earlier choice and its label in
    // place.
    const int index = static_cast<int>(value);
    if (index < 0 || index >= static_cast<int>(availableResolutions.size())) return;
    resolutionIndex = index;
    const Resolution& r = availableResolutions[static_cast<size_t>(index)];
    SetText(resolutionText, std::to_string(r.width) + "x" + std::to_string(r.height));
    resolutionChanged = true;
}

void OptionsUIController::DisplayDropdownChanged(int value) {
    // The dropdown counts from 0 and the setting from 1, so the first entry stores 1.
    display = value + 1;
    for (const Resolution& r : availableResolutions) Log::Info("{} : {}", r.width, r.height);
}

void OptionsUIController::AAQualitySliderChanged(float value) {
    aaQuality = static_cast<int>(value);
    if (std::string c = AAQualityCaption(aaQuality); !c.empty()) SetText(aaQualityVerboseText, c);
}

void OptionsUIController::ShadowQualitySliderChanged(float value) {
    shadowQuality = static_cast<int>(value);
    if (std::string c = ShadowQualityCaption(shadowQuality); !c.empty()) SetText(shadowQualityVerboseText, c);
}

void OptionsUIController::ShadowFilterSliderChanged(float value) {
    shadowFilter = static_cast<int>(value);
    if (std::string c = ShadowFilterCaption(shadowFilter); !c.empty()) SetText(shadowFilterVerboseText, c);
}

void OptionsUIController::RopeDynamicsSliderChanged(float value) {
    ropeDynamics = static_cast<int>(value);
    if (std::string c = RopeDynamicsCaption(ropeDynamics); !c.empty()) SetText(ropeDynamicsVerboseText, c);
}

void OptionsUIController::ReplaySliderIndexChanged(float value) {
    replayLength = static_cast<int>(std::floor(value));
    SetReplayCaption(false);
}

// Updates the label and the field only; the game's texts change language on Save. At 3 the label
// reads "Deutsch" and the field holds "German".
void OptionsUIController::LanguageIndexChanged(float value) {
    const int index = static_cast<int>(std::floor(value));
    SetText(languageVerboseText, IntToLanguageVerbose(index));
    language = IntToLanguage(index);
}

// Applies the differences between the working copy and the store, writes the copy over the store
// and announces it. The panel closes at the end unless a new screen mode is waiting for
// confirmation.
void OptionsUIController::OptionsSave() {
    SettingsManager* s = SettingsManager::Instance();
    if (MusicManager* m = Music()) m->ConfirmNewVolumeLevel(masterAudio * musicLevel);

    applyingNewResolution = false;
    // Starts from the stored size, so an index outside the list results in no size change.
    Resolution chosen{s->resolutionWidth, s->resolutionHeight};
    if (resolutionIndex >= 0 && resolutionIndex < static_cast<int>(availableResolutions.size()))
        chosen = availableResolutions[static_cast<size_t>(resolutionIndex)];
    bool countdown = false;
    // The flag alone is not enough: switching fullscreen on and off again raises it, yet leaves
    // nothing to apply, so the values are compared too.
    if (resolutionChanged &&
        (fullscreen != s->fullscreen || chosen.width != s->resolutionWidth || chosen.height != s->resolutionHeight)) {
        // The old mode is kept here because the store receives the new one further down, before
        // the player has confirmed it. Revert relies on these three fields.
        oldW = s->resolutionWidth;
        oldH = s->resolutionHeight;
        oldFullscreen = s->fullscreen;
        Screen::SetResolution(chosen.width, chosen.height, fullscreen > 0);
        applyingNewResolution = true;
        newResolutionDelta = countDownTimer;
        SetText(resolutionRevertPanelCountdownLabel, CountdownText(newResolutionDelta));
        SetActive(resolutionReverterPanel, true);
        countdown = true;
    }
    // Each test from here on needs the previous value, so these lines must stay above the block
    // that overwrites the store.
    if (display != s->display) s->display = display;
    if (vsync != s->vsync) QualitySettings::SetVSyncCount(vsync);
    if (ao != s->ao) Messenger::Broadcast(StaticStrings::ChangeAOState, ao);
    if (aaQuality != s->aaQuality) QualitySettings::SetQualityLevel(aaQuality, true);
    // A language that has no texts loaded is still stored below, but the current one stays in use.
    if (language != s->language && Localization::Shared().HasLanguage(language))
        Localization::Shared().SetCurrentLanguage(language);
    if (colorBlind != s->colorBlind)
        if (const auto& bridge = PrefabAssets::Shared().defaultColorMaterialBridge)
            bridge->SetFloat("_ColorBlind", colorBlind ? 1.0f : 0.0f);

    s->fullscreen = fullscreen;
    s->masterAudioLevel = masterAudio;
    s->sfxLevel = sfxLevel;
    s->musicLevel = musicLevel;
    // Without a change by the player the stored size stays, even if the index points at another
    // entry because that size is not in the list.
    if (resolutionChanged) {
        s->resolutionWidth = chosen.width;
        s->resolutionHeight = chosen.height;
    }
    s->aaQuality = aaQuality;
    s->shadowQuality = shadowQuality;
    s->shadowFilter = shadowFilter;
    s->waterPhysics = waterPhysics;
    s->vsync = vsync;
    s->language = language;
    s->mouseWheelSpeed = mouseWheelSpeed;
    s->colorBlind = colorBlind;
    s->ropeDynamics = ropeDynamics;
    s->ao = ao;
    // Compared before the next line makes both lengths equal, so the recorder is told only about a
    // real change.
    if (replayLength != s->replayLength && GIFRecoder::Exists()) GIFRecoder::Instance()->ChangeFrameCount(replayLength);
    s->replayLength = replayLength;
    s->SaveChanges();
    // Sent after the store is written and saved, so listeners that read it find the new values.
    Messenger::Broadcast(StaticStrings::OptionsSaved);
    // During a countdown the panel has to stay open, since its own Update counts the time and
    // handles the answer.
    if (!countdown) OptionsHide();
}

// Undoes the audio previews, the only changes that took effect before Save. The other fields keep
// their edits, which is harmless because the next opening loads them again.
void OptionsUIController::OptionsCancel() {
    masterAudio = oldMasterLevel;
    sfxLevel = oldSFXLevel;
    SetMaster(masterAudio * sfxLevel);
    if (MusicManager* m = Music()) m->RevertToSavedVolume();
    OptionsHide();
}

void OptionsUIController::OptionsHide() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayDialogClose();
    gameObject()->SetActive(false);
}

// Nothing is written here, since OptionsSave has already stored the new mode; stopping the
// countdown is what makes it permanent.
void OptionsUIController::ConfirmNewResolutionSettings() {
    applyingNewResolution = false;
    SetActive(resolutionReverterPanel, false);
    OptionsHide();
}

void OptionsUIController::CancelNewResolutionSettings() { Revert(true); }

// Returns the widgets, the store and the screen to the mode OptionsSave remembered, and saves
// again because the new mode was already written. Unlike confirming, it leaves the options panel
// open. Other settings from that Save are kept.
void OptionsUIController::Revert(bool /*keepPanel*/) {
    applyingNewResolution = false;
    for (size_t i = 0; i < availableResolutions.size(); ++i)
        if (availableResolutions[i].width == oldW && availableResolutions[i].height == oldH)
            resolutionIndex = static_cast<int>(i);
    SetToggle(optionsFullscreenToggle, oldFullscreen > 0);
    if (ui::Slider* r = optionsResolutionSlider.get()) r->SetValue(static_cast<float>(resolutionIndex));
    ApplyResolutionIndex();
    // Cleared after the widgets were set, as their handlers can raise it; otherwise the next Save
    // would treat the revert as a choice of the player.
    resolutionChanged = false;
    SettingsManager* s = SettingsManager::Instance();
    // The device may no longer list the old mode: the old size itself is what returns.
    s->resolutionWidth = oldW;
    s->resolutionHeight = oldH;
    s->fullscreen = oldFullscreen;
    Screen::SetResolution(oldW, oldH, oldFullscreen > 0);
    fullscreen = oldFullscreen;
    s->SaveChanges();
    SetActive(resolutionReverterPanel, false);
}

// Changes visibility only; whether the countdown runs depends on applyingNewResolution.
void OptionsUIController::ToggleResolutionReverterPanel(bool value) { SetActive(resolutionReverterPanel, value); }

void OptionsUIController::Update() {
    if (applyingNewResolution) {
        // Real time: a paused game must not keep an unwanted screen mode forever.
        newResolutionDelta -= Time::unscaledDeltaTime();
        SetText(resolutionRevertPanelCountdownLabel, CountdownText(newResolutionDelta));
        // No answer in time counts as a refusal.
        if (newResolutionDelta <= 0.0f) {
            applyingNewResolution = false;
            CancelNewResolutionSettings();
        }
    }
    // Return confirms a pending screen mode, or else saves. It is ignored while the folder picker,
    // the sign-in panel or the overlay's browser is open, and in a frame where a key was being
    // remapped, so that a Return meant for those does not also save the options.
    if (ui::Hotkeys::GetKeyDown(KeyCode::Return)) {
        const bool remapping = keyMappingPanel && keyMappingPanel->WasRemappingThisFrame();
        const bool signIn = VuzazevOverlay::Exists() && VuzazevOverlay::Instance()->IsOverlayShowingBrowser();
        if (!pathBrowser && !(twitchAuthPanel && twitchAuthPanel->activeInHierarchy()) && !signIn && !remapping) {
            if (applyingNewResolution) ConfirmNewResolutionSettings();
            else OptionsSave();
        }
    }
    // The overlay host closes the panel itself at the end of this frame.
    if (ui::Hotkeys::GetKeyDown(KeyCode::Escape) && applyingNewResolution) CancelNewResolutionSettings();
}

// Lets the player pick the replay folder, creating the current one first if it does not exist. The
// choice is saved immediately, so OptionsCancel does not undo it.
void OptionsUIController::OpenPathBrowser() {
    SettingsManager* s = SettingsManager::Instance();
    std::error_code ec;
    // The error_code overloads report failure without throwing; a folder that cannot be made is
    // logged and the picker still opens.
    if (!s->replayPath.empty() && !std::filesystem::exists(s->replayPath, ec))
        std::filesystem::create_directories(s->replayPath, ec);
    if (ec) Log::Warning("Could not make the replay folder ({})", ec.message());
    ui::Canvas* canvas = gameObject()->GetComponentInParent<ui::Canvas>();
    if (!canvas) return;
    // The callback runs later, so it holds a handle and can tell whether this panel still exists.
    Handle<OptionsUIController> self = this;
    ui::FolderPicker* picker = ui::FolderPicker::Open(canvas, s->replayPath, [self](const std::string& path) {
        if (!self) return;
        self->pathBrowser = {};
        // An empty path means that no folder was chosen, and the old one stays.
        if (path.empty()) return;
        SetText(self->replayPathLabel, path);
        SettingsManager::Instance()->replayPath = path;
        SettingsManager::Instance()->SaveChanges();
    });
    // While this handle is set, Update leaves the Return key alone; the callback clears it.
    pathBrowser = picker;
}

// Only asks for confirmation; the bindings change in ResetConfirm.
void OptionsUIController::ResetControls() { SetActive(resetControlsPanel, true); }
void OptionsUIController::ShowResetConfirmPanel(bool value) { SetActive(resetControlsPanel, value); }

// Resets the bindings in the store directly, outside the working copy, and then redraws the key
// list so that it matches.
void OptionsUIController::ResetConfirm() {
    SetActive(resetControlsPanel, false);
    SettingsManager::Instance()->ResetKeyBindings();
    if (KeyMappingPanel* k = keyMappingPanel.get()) k->UpdateDisplayKeys();
}

void OptionsUIController::ResetCancel() { SetActive(resetControlsPanel, false); }

void OptionsUIController::ToggleDeleteCampaignProgress(bool value) { SetActive(deleteProgressPanel, value); }

// Deletion happens only here, after the question shown by ToggleDeleteCampaignProgress; without a
// progress manager the panel just closes.
void OptionsUIController::ConfirmDeleteProgres() {
    SetActive(deleteProgressPanel, false);
    if (UserProgressManager::Exists()) UserProgressManager::Instance()->DeleteCampaignProgres();
}

void OptionsUIController::CancelDeleteProgress() { SetActive(deleteProgressPanel, false); }

void OptionsUIController::ResetNotifications() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayAttentionSound();
    SettingsManager::Instance()->ResetNotifications();
}

void OptionsUIController::ShowTwitchAuthPanel(bool value) { SetActive(twitchAuthPanel, value); }

// The token and user are set before the page is refreshed, so that its setup can already find
// them.
void OptionsUIController::TwitchAuthSuccess(const std::string& token, const std::string& user) {
    // The token never goes to the log; the client keeps it encrypted.
    Log::Info("Twitch Auth Success! {}", user);
    KelvaTwitchManager::SetToken(token);
    KelvaTwitchManager::SetLoggedUser(user);
    SetActive(twitchAuthPanel, false);
    RefreshAudiencePage();
}

// Leaves any earlier token and user as they were, and refreshes the page so that it does not keep
// showing a pending sign-in.
void OptionsUIController::TwitchAuthFail() {
    Log::Info("Twitch Auth Fail!");
    SetActive(twitchAuthPanel, false);
    RefreshAudiencePage();
}

// Does nothing if the tab's panel is unwired or contains no TwitchOptionsPanel.
void OptionsUIController::RefreshAudiencePage() {
    if (GameObject* page = panelTwitch.get())
        if (auto* options = page->GetComponentInChildren<TwitchOptionsPanel>(true)) options->SetupUI();
}

void OptionsUIController::TwitchMoreInfoClicked() {
    // The workshop platform service never runs here, so the page is always the studio's own.
    ServiceConfig config;
    config.Load(AppPaths::ResourceFolder() / "config.json", AppPaths::DataFolder() / "config.json");
    const std::string page = config.Get(kAudienceInfoPageSetting);
    if (page.empty()) Log::Info("No audience information page is set");
    else Platform::OpenURL(page);
}

}  // namespace vz::game
