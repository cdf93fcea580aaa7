/*
 * Works the full and the touch options panel through their own widgets and compares what the
 * widgets show, what the settings store holds and what the engine does with sound, screen and
 * quality. A test fills the store first, because a panel takes its values from it on opening, then
 * moves widgets and ends with a save or a cancel. Saving a new screen mode adds a second stage: a
 * countdown waits for a key, and the old mode returns if none comes or the change is cancelled.
 */
#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/audio/SoundSystem.h"
#include "engine/bus/Messenger.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/OptionsFixture.h"
#include "ui/menus/OptionsMobileUIController.h"
#include "ui/menus/OptionsPanelBuilder.h"
#include "ui/menus/OptionsUIController.h"

namespace vz::game::testing {
namespace {

class FullPanelTest : public OptionsTest {
protected:
    // Opens the panel and lets its opening fade finish.
    OptionsUIController* Open() {
        // Built once per test, so a second Open() shows the same panel again and checks what it
        // reads on being activated.
        if (!panel) panel = OptionsPanelBuilder::BuildFull(root());
        panel->gameObject()->SetActive(true);
        Frames(20);
        return panel;
    }
    // Finds the exact size in the panel's list, whose positions are also the resolution slider's
    // values. The panel must be open already. An unlisted size gives -1, which is no slider
    // position.
    int IndexOf(int w, int h) const {
        for (size_t i = 0; i < panel->availableResolutions.size(); ++i)
            if (panel->availableResolutions[i] == Resolution{w, h}) return static_cast<int>(i);
        return -1;
    }
    bool Shown() const { return panel->gameObject()->activeSelf(); }
    bool Countdown() const { return panel->resolutionReverterPanel->activeSelf(); }
    std::string CountdownLabel() const { return panel->resolutionRevertPanelCountdownLabel->text(); }

    // Ten frames of 0.1 s make a second, so Seconds(8) runs 80 frames.
    static void Seconds(int n) { Frames(n * 10, 0.1); }

    OptionsUIController* panel = nullptr;
};

// No fixture stands behind this test, so it installs the term source itself and clears it at the
// end.
TEST(OptionsCaptions, EachSliderStepAndTheLanguageTables) {
    ScriptLocalization::SetTermSource([](std::string_view t) -> std::optional<std::string> { return "[" + std::string(t) + "]"; });
    struct Case {
        std::string got;
        std::string expected;
    };
    // The calls run while the array is filled, so the term source must be in place first. A step
    // outside a table gives an empty caption, while a language index outside it falls back to
    // English. The countdown rounds up: 9.2 reads 10 and 0.01 still reads 1.
    const Case cases[] = {
        {OptionsUIController::AAQualityCaption(0), "[Off]"},
        {OptionsUIController::AAQualityCaption(3), "8x"},
        {OptionsUIController::AAQualityCaption(4), ""},
        {OptionsUIController::ShadowQualityCaption(4), "[Very High]"},
        {OptionsUIController::ShadowQualityCaption(-1), ""},
        {OptionsUIController::ShadowFilterCaption(0), "[Hard]"},
        {OptionsUIController::ShadowFilterCaption(2), "PCF 3x3"},
        {OptionsUIController::RopeDynamicsCaption(2), "[High]"},
        {OptionsUIController::RopeDynamicsCaption(3), ""},
        {OptionsUIController::IntToLanguageVerbose(7), "日本語"},
        {OptionsUIController::IntToLanguage(10), "English"},
        {OptionsUIController::IntToLanguageVerbose(-1), "English"},
        {OptionsMobileUIController::IntToLanguage(8), "ChineseSimplified"},
        {OptionsMobileUIController::IntToLanguageVerbose(10), "한국어"},
        {OptionsUIController::CountdownText(9.2f), "10"},
        {OptionsUIController::CountdownText(0.01f), "1"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
    // First-launch Chinese is a touch-panel name only.
    EXPECT_EQ(OptionsUIController::LanguageToInt("ChineseSimplified"), 0);
    // The panels number languages differently: 10 is Korean here but falls back to English in the
    // full panel, so an index from one must not be used in the other.
    EXPECT_EQ(OptionsMobileUIController::LanguageToInt("ChineseSimplified"), 8);
    EXPECT_EQ(OptionsMobileUIController::LanguageToInt("Korean"), 10);
    ScriptLocalization::SetTermSource({});
}

TEST_F(FullPanelTest, OpeningLoadsTheStoreAndShowsCaptions) {
    settings->replayLength = 0;
    settings->aaQuality = 0;
    settings->language = "Japanese";
    settings->resolutionWidth = 1920;
    settings->resolutionHeight = 1080;
    Open();
    EXPECT_TRUE(panel->panelControls->activeSelf());
    EXPECT_FALSE(panel->panelVideo->activeSelf());
    // The tab buttons work as the player clicks them.
    panel->buttonVideo->GetComponent<ui::Button>()->Click();
    EXPECT_TRUE(panel->panelVideo->activeSelf());
    EXPECT_FALSE(panel->panelControls->activeSelf());
    panel->SwitchTab(panel->buttonControls.get());
    EXPECT_EQ(panel->replayLengthVerboseText->text(), "[Off]");
    EXPECT_EQ(panel->aaQualityVerboseText->text(), "[Off]");
    EXPECT_EQ(panel->languageVerboseText->text(), "日本語");
    EXPECT_EQ(panel->resolutionIndex, IndexOf(1920, 1080));
    // Loading moves the slider to the stored size, and this must not count as a change made by the
    // player.
    EXPECT_FALSE(panel->resolutionChanged);
    EXPECT_FALSE(panel->displayDropdownGroup->activeSelf());
    // The slider's own handler writes the fixed text, the opening the term.
    panel->optionsReplayLengthSlider->SetValue(15);
    EXPECT_EQ(panel->replayLengthVerboseText->text(), "15 [Seconds (time)]");
    panel->optionsReplayLengthSlider->SetValue(0);
    EXPECT_EQ(panel->replayLengthVerboseText->text(), "Off");
}

// The volume is the master level times the effects level: 0.2 x 0.5 = 0.1, then 0.2 x 1.0 = 0.2,
// and after the cancel 0.8 x 0.5 = 0.4 from the stored pair. Each preview therefore uses the other
// slider's unsaved value.
TEST_F(FullPanelTest, SlidersPreviewAudioAndCancelRestoresIt) {
    settings->masterAudioLevel = 0.8f;
    settings->sfxLevel = 0.5f;
    Open();
    panel->optionsMasterAudioSlider->SetValue(0.2f);
    EXPECT_FLOAT_EQ(SoundSystem::Instance().masterVolume(), 0.1f);
    panel->optionsSFXSlider->SetValue(1.0f);
    EXPECT_FLOAT_EQ(SoundSystem::Instance().masterVolume(), 0.2f);
    // Nothing reaches the store before Save.
    EXPECT_FLOAT_EQ(settings->masterAudioLevel, 0.8f);
    panel->OptionsCancel();
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(SoundSystem::Instance().masterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(settings->masterAudioLevel, 0.8f);
    EXPECT_FLOAT_EQ(settings->sfxLevel, 0.5f);
}

TEST_F(FullPanelTest, SaveWritesTheCopyAndTellsTheListeners) {
    Open();
    const int savedBefore = 0;
    int saved = savedBefore;
    bool aoState = true;
    // Registered after the opening, so the count leaves out the loading, and 1 means a single
    // message for the whole save.
    Messenger::AddListener(StaticStrings::OptionsSaved, [&] { ++saved; });
    Messenger::AddListener<bool>(StaticStrings::ChangeAOState, [&](bool v) { aoState = v; });
    panel->optionsAOToggle->SetIsOn(false);
    panel->optionsAAQualitySlider->SetValue(1);
    panel->optionsVSyncToggle->SetIsOn(false);
    panel->optionsShadowQualitySlider->SetValue(1);
    panel->optionsLanguageSlider->SetValue(3);
    panel->OptionsSave();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(saved, 1);
    EXPECT_FALSE(aoState);
    EXPECT_EQ(QualitySettings::qualityLevel(), 1);
    EXPECT_EQ(QualitySettings::vSyncCount(), 0);
    EXPECT_FALSE(settings->ao);
    EXPECT_EQ(settings->shadowQuality, 1);
    EXPECT_EQ(settings->language, "German");
    // Written through to the preference store, not only to memory.
    EXPECT_EQ(PlayerPrefs::GetString("Settings_SettingsLanguage", ""), "German");
}

TEST_F(FullPanelTest, AStoredLanguageTheTableLacksIsKeptUnlessMoved) {
    settings->language = "ChineseSimplified";
    Open();
    // LanguageToInt answers 0 for a name the table lacks, so the slider stands at 0 whatever the
    // store says. Writing that place back on save would lose the stored language, so only a moved
    // slider may change it.
    EXPECT_EQ(panel->optionsLanguageSlider->value(), 0.0f);
    panel->OptionsSave();
    EXPECT_EQ(settings->language, "ChineseSimplified");
    Open();
    panel->optionsLanguageSlider->SetValue(7);
    panel->OptionsSave();
    EXPECT_EQ(settings->language, "Japanese");
}

TEST_F(FullPanelTest, ANewModeCountsDownOnRealTimeAndRevertsByItself) {
    settings->resolutionWidth = 1280;
    settings->resolutionHeight = 720;
    Open();
    Time::SetTimeScale(0.0f);  // a paused game must not keep the new mode
    panel->optionsResolutionSlider->SetValue(static_cast<float>(IndexOf(1920, 1080)));
    // Saving applies the new mode at once, but the panel stays open under the countdown until the
    // mode is confirmed.
    panel->OptionsSave();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Countdown());
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(CountdownLabel(), "10");
    // One, eight and one more second use up the ten. The label rounds up, so it still reads 1 with
    // a second left.
    Seconds(1);
    EXPECT_EQ(CountdownLabel(), "9");
    Seconds(8);
    EXPECT_EQ(CountdownLabel(), "1");
    Seconds(1);
    Time::SetTimeScale(1.0f);
    EXPECT_FALSE(Countdown());
    EXPECT_TRUE(Shown());
    // The revert has to reach the screen, the slider's index, the settings and the stored
    // preference, or they would disagree about the mode.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(panel->resolutionIndex, IndexOf(1280, 720));
    EXPECT_EQ(settings->resolutionWidth, 1280);
    EXPECT_EQ(PlayerPrefs::GetInt("Screenmanager Resolution Width", 0), 1280);
}

TEST_F(FullPanelTest, ReturnKeepsTheNewModeEscapeRevertsIt) {
    struct Case {
        KeyCode key;
        int width;
        bool shown;
    };
    // Return's round ends with the panel hidden, so the next Open() activates it again and it
    // loads the values reset here. Escape's round leaves it open.
    for (const Case c : {Case{KeyCode::Return, 1600, false}, Case{KeyCode::Escape, 1280, true}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        settings->resolutionWidth = 1280;
        settings->resolutionHeight = 720;
        settings->fullscreen = 0;
        Screen::SetResolution(1280, 720, false);
        Open();
        panel->optionsResolutionSlider->SetValue(static_cast<float>(IndexOf(1600, 900)));
        panel->OptionsSave();
        ASSERT_TRUE(Countdown());
        Tap(c.key);
        EXPECT_FALSE(Countdown());
        EXPECT_EQ(Screen::width(), c.width);
        EXPECT_EQ(settings->resolutionWidth, c.width);
        // Escape's close is the overlay host's; the panel itself stays.
        EXPECT_EQ(Shown(), c.shown);
    }
}

// The size stays the same and only the full-screen flag differs, which is enough to start the
// countdown.
TEST_F(FullPanelTest, FullScreenAloneIsAModeChange) {
    Open();
    panel->optionsFullscreenToggle->SetIsOn(true);
    panel->OptionsSave();
    EXPECT_TRUE(Countdown());
    EXPECT_TRUE(Screen::fullScreen());
    panel->CancelNewResolutionSettings();
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(settings->fullscreen, 0);
    EXPECT_FALSE(panel->optionsFullscreenToggle->isOn());
}

// A size of 1000 x 700 has no place in the list, so no index leads back to it. The revert has to
// work from a remembered width and height.
TEST_F(FullPanelTest, RevertToAModeTheDeviceDoesNotListRestoresItsSize) {
    settings->resolutionWidth = 1000;
    settings->resolutionHeight = 700;
    Screen::SetResolution(1000, 700, false);
    Open();
    panel->optionsResolutionSlider->SetValue(static_cast<float>(IndexOf(2560, 1440)));
    panel->OptionsSave();
    EXPECT_EQ(Screen::width(), 2560);
    panel->CancelNewResolutionSettings();
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Screen::height(), 700);
    EXPECT_EQ(settings->resolutionWidth, 1000);
    EXPECT_EQ(settings->resolutionHeight, 700);
}

class TouchPanelTest : public OptionsTest {};

TEST_F(TouchPanelTest, ReadsTheStoreEachTimeItShowsAndSavesItsCopy) {
    OptionsMobileUIController* touch = OptionsPanelBuilder::BuildTouch(root());
    settings->autoDrawEnabled = true;
    touch->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_TRUE(touch->autoDrawToggle->isOn());
    touch->OptionsCancel();
    EXPECT_FALSE(touch->gameObject()->activeSelf());
    // The full panel saves meanwhile; the touch panel must not undo that with a stale copy.
    settings->autoDrawEnabled = false;
    settings->language = "ChineseTraditional";
    touch->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FALSE(touch->autoDrawToggle->isOn());
    EXPECT_EQ(touch->languageVerboseText->text(), "繁體中文");
    int changed = 0;
    Messenger::AddListener(StaticStrings::LanguageChanged, [&] { ++changed; });
    touch->autoTriangleToggle->SetIsOn(false);
    touch->optionsLanguageSlider->SetValue(1);
    touch->OptionsSave();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(settings->language, "French");
    EXPECT_FALSE(settings->autoTriangulateEnabled);
    // The copy from the first opening held true here. False after a save that never touched this
    // toggle shows that the copy was taken again at the second opening.
    EXPECT_FALSE(settings->autoDrawEnabled);
}

}  // namespace
}  // namespace vz::game::testing
