/*
 * Runs a compact options panel that edits copies of the settings. Showing the panel loads the
 * copies and the widgets, and the change handlers then update the copies, with volume changes
 * audible at once. OptionsSave writes the copies back and announces it, while OptionsCancel undoes
 * the volume previews; both end in Hide. Deleting campaign progress and resetting notifications
 * act directly, without waiting for a save.
 */
#include "ui/menus/OptionsMobileUIController.h"

#include <cmath>

#include "core/MusicManager.h"
#include "core/SFXManager.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "progress/UserProgressManager.h"

namespace vz::game {

namespace {
// Asks Exists first, so callers get null and skip the music step when there is no manager.
MusicManager* Music() { return MusicManager::Exists() ? MusicManager::Instance() : nullptr; }
}  // namespace

int OptionsMobileUIController::LanguageToInt(std::string_view language) {
    return OptionsUIController::IndexIn(SupportedLanguages, language);
}
std::string OptionsMobileUIController::IntToLanguage(int index) {
    return OptionsUIController::StoredIn(SupportedLanguages, index);
}
std::string OptionsMobileUIController::IntToLanguageVerbose(int index) {
    return OptionsUIController::ShownIn(SupportedLanguages, index);
}

// Reloading each time the panel is enabled discards edits left over from a cancelled visit.
void OptionsMobileUIController::OnEnable() { Load(); }

void OptionsMobileUIController::Load() {
    SettingsManager* s = SettingsManager::Instance();
    masterAudio = s->masterAudioLevel;
    sfxLevel = s->sfxLevel;
    musicLevel = s->musicLevel;
    autoDraw = s->autoDrawEnabled;
    autoTriangle = s->autoTriangulateEnabled;
    language = s->language;
    // Setting a widget can fire its change handler, which writes to these same fields. The locals
    // hold the stored values through that, and the fields are restored from them afterwards.
    const float master = masterAudio, sfx = sfxLevel, music = musicLevel;
    const bool draw = autoDraw, triangle = autoTriangle;
    const std::string lang = language;
    if (ui::Toggle* t = autoDrawToggle.get()) t->SetIsOn(draw);
    if (ui::Toggle* t = autoTriangleToggle.get()) t->SetIsOn(triangle);
    if (ui::Slider* l = optionsLanguageSlider.get()) {
        // The slider's value is an index into the language list, so with five languages the top
        // value would be 4.
        l->SetMaxValue(static_cast<float>(SupportedLanguages.size() - 1));
        l->SetValue(static_cast<float>(LanguageToInt(lang)));
    }
    if (ui::Slider* m = optionsMasterAudioSlider.get()) m->SetValue(master);
    if (ui::Slider* f = optionsSFXSlider.get()) f->SetValue(sfx);
    if (ui::Slider* u = optionsMusicSlider.get()) u->SetValue(music);
    masterAudio = master;
    sfxLevel = sfx;
    musicLevel = music;
    autoDraw = draw;
    autoTriangle = triangle;
    language = lang;
    // A slider already at its value reports no change, so the caption is written here too.
    if (ui::Text* t = languageVerboseText.get()) t->SetText(IntToLanguageVerbose(LanguageToInt(language)));
    // Kept for OptionsCancel. The music level needs no copy, since the music manager goes back to
    // its saved volume by itself.
    oldMasterLevel = masterAudio;
    oldSFXLevel = sfxLevel;
}

void OptionsMobileUIController::MasterAudioSliderChanged(float value) {
    masterAudio = value;
    OptionsUIController::PreviewMaster(masterAudio, sfxLevel, musicLevel);
}

void OptionsMobileUIController::SFXAudioSliderChanged(float value) {
    OptionsUIController::PreviewSfx(masterAudio, value);
    sfxLevel = value;
}

void OptionsMobileUIController::MusicAudioSliderChanged(float value) {
    OptionsUIController::PreviewMusic(masterAudio, value);
    musicLevel = value;
}

void OptionsMobileUIController::LanguageIndexChanged(float value) {
    // Rounds down to a whole index: 2.7 selects entry 2.
    const int index = static_cast<int>(std::floor(value));
    if (ui::Text* t = languageVerboseText.get()) t->SetText(IntToLanguageVerbose(index));
    language = IntToLanguage(index);
}

void OptionsMobileUIController::OptionsSave() {
    SettingsManager* s = SettingsManager::Instance();
    // The comparison has to come before the assignment below, after which both values would be
    // equal and a change would go unnoticed. The current language is switched just when its texts
    // exist, but the broadcast goes out either way.
    if (language != s->language) {
        if (Localization::Shared().HasLanguage(language)) Localization::Shared().SetCurrentLanguage(language);
        Messenger::Broadcast(StaticStrings::LanguageChanged);
    }
    s->language = language;
    s->autoDrawEnabled = autoDraw;
    s->autoTriangulateEnabled = autoTriangle;
    s->masterAudioLevel = masterAudio;
    s->sfxLevel = sfxLevel;
    s->musicLevel = musicLevel;
    // Like the full panel: the music keeps the level just saved.
    if (MusicManager* m = Music()) m->ConfirmNewVolumeLevel(masterAudio * musicLevel);
    s->SaveChanges();
    Messenger::Broadcast(StaticStrings::OptionsSaved);
    Hide();
}

// The volumes are the one thing to undo, because the previews were already audible. Language and
// toggles have not reached the settings yet, so dropping them takes no work.
void OptionsMobileUIController::OptionsCancel() {
    masterAudio = oldMasterLevel;
    sfxLevel = oldSFXLevel;
    // Effects play at the product of both levels: master 0.8 and effects 0.5 give 0.4.
    SoundSystem::Instance().SetMasterVolume(masterAudio * sfxLevel);
    if (MusicManager* m = Music()) m->RevertToSavedVolume();
    Hide();
}

void OptionsMobileUIController::Hide() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayDialogClose();
    // Deactivating the object is also what makes the next opening run OnEnable and load afresh.
    gameObject()->SetActive(false);
}

void OptionsMobileUIController::ToggleDeleteCampaignProgress(bool value) {
    if (GameObject* p = deleteProgressPanel.get()) p->SetActive(value);
}

// Runs on the confirming answer, while CancelDeleteProgress just closes the question. The deletion
// is immediate, and cancelling the options afterwards does not bring the progress back.
void OptionsMobileUIController::ConfirmDeleteProgres() {
    ToggleDeleteCampaignProgress(false);
    if (UserProgressManager::Exists()) UserProgressManager::Instance()->DeleteCampaignProgres();
}

void OptionsMobileUIController::CancelDeleteProgress() { ToggleDeleteCampaignProgress(false); }

void OptionsMobileUIController::ResetNotifications() {
    if (SFXManager::Exists()) SFXManager::Instance()->PlayAttentionSound();
    SettingsManager::Instance()->ResetNotifications();
}

}  // namespace vz::game
