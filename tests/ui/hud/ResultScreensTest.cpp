/*
 * Takes the HUD through the end of a run and the ways out of a level: win and failure panels,
 * statistics, stars, histogram, rating prompt, next level, exit, quit and saving. The fixture's
 * world records the calls made to it as text, so tests can compare arguments and order, and its
 * fields select the case. Win reports a finished run and StopPressed returns the HUD to building
 * before the next one. Several panels open after a delay, which is why time is advanced before
 * they are checked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "core/SettingsManager.h"
#include "progress/HistogramBar.h"
#include "progress/HistogramContainer.h"
#include "ui/hud/LevelCompleteStarsPanel.h"
#include "ui/hud/ResultsFixture.h"

namespace vz::game::testing {
namespace {

using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;
using State = UserProgressContainer::CompletionState;

class ResultScreens : public ResultsTest {
protected:
    // The index picks from a table of three, so it must be 0, 1 or 2. The table holds pointers to
    // the handles in the panel itself.
    float StarAlpha(int i) const {
        auto* stars = hud->levelCompleteStarsPanel->GetComponent<LevelCompleteStarsPanel>();
        const Handle<GameObject>* fills[] = {&stars->star_fill_1, &stars->star_fill_2, &stars->star_fill_3};
        return (*fills[i])->GetComponent<ui::CanvasGroup>()->alpha();
    }
    int StarsShown() const {
        int n = 0;
        // A star counts once it is practically opaque; one that is still fading in counts as not
        // shown.
        for (int i = 0; i < 3; ++i) n += StarAlpha(i) > 0.99f ? 1 : 0;
        return n;
    }
    // The fixed numbers come back in the checks: 4321 as "$4,321" and in the upload, 77 as the
    // upload's last value. The world is set to simulating first, because a win belongs to a
    // running simulation.
    void Win(State state = State::UnderBudgetNoBreak, bool submit = true) {
        world.simulating = true;
        hud->budgetSpent = 4321;
        hud->ShowLevelComplete(state, submit, 4321, 77);
    }
    HistogramContainer* Histogram() const { return hud->histogramBudget->GetComponentInChildren<HistogramContainer>(true); }
};

TEST_F(ResultScreens, WhatAWinShowsAndStoresPerLevelKind) {
    struct Row {
        const char* what;
        Category category;
        FileType fileType;
        bool submit;
        bool stars, nextButton, budgetSlot, upload, histogram;
    };
    // The second row differs from the first in submit alone among its inputs, which drops the
    // upload and keeps the budget slot. The workshop row has the same category as the first, so
    // its missing next button, slot and upload come from the file type.
    const Row rows[] = {
        {"campaign", Category::Alpine, FileType::JSON, true, true, true, true, true, true},
        {"campaign, unlimited modifier on", Category::Desert, FileType::JSON, false, true, true, true, false, true},
        {"workshop item", Category::Alpine, FileType::WorkshopItem, true, true, false, false, false, true},
        {"sandbox", Category::Sandbox, FileType::JSON, false, false, false, false, false, false},
        {"tutorial", Category::Tutorial, FileType::Scene, true, true, true, false, false, false},
        {"main menu and other levels", Category::Other, FileType::Scene, true, true, true, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        world.category = row.category;
        world.fileType = row.fileType;
        world.calls.clear();
        // Closes what the previous row opened; without it the check that the complete panel is
        // still shut would fail from the second row on.
        hud->StopPressed();
        LogCapture log;
        Win(State::Normal, row.submit);
        EXPECT_EQ(Active(hud->levelCompleteStarsPanel), row.stars);
        EXPECT_EQ(log.Contains("AD ShowWinLose"), row.stars);
        EXPECT_EQ(Active(hud->nextLevelButton), row.nextButton);
        EXPECT_EQ(world.Called("SaveToBudgetSaveSlot"), row.budgetSlot);
        EXPECT_EQ(world.CalledStartingWith("UploadStatsForLevel"), row.upload);
        // Spent, stress and footprint show on every kind of level.
        EXPECT_EQ(TextOf(hud->statsBudgetSpent), "$4,321");
        EXPECT_EQ(TextOf(hud->statsMaxStress), "64.2%");
        // The upload carries the same footprint as 28.37. The label cuts it to one decimal, where
        // rounding would give 28.4.
        EXPECT_EQ(TextOf(hud->statsFootprint), "28.3m");
        EXPECT_FALSE(Active(hud->levelCompletePanel));
        // Passes the half second that the complete panel waits.
        Seconds(0.6);
        EXPECT_TRUE(Active(hud->levelCompletePanel));
        EXPECT_EQ(Active(hud->histogramsContainer), row.histogram);
    }
}

TEST_F(ResultScreens, TheUploadCarriesTheRunAndTheBridge) {
    Win(State::UnderBudget, true);
    EXPECT_TRUE(world.Called("UploadStatsForLevel(Easy_001,4321,64.2,28.37,BASE64,77)"));
    // A win with an upload registers one listener for the result, and the first result removes it.
    // If it stayed, listeners would pile up with each win.
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::SteamLeaderboardsScoreUploaded), 1u);
    Messenger::Broadcast(StaticStrings::SteamLeaderboardsScoreUploaded, true);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::SteamLeaderboardsScoreUploaded), 0u);
}

TEST_F(ResultScreens, StatisticsTextsIgnoreTheLocale) {
    struct Row {
        int spent;
        float stress, footprint;
        const char *spentText, *stressText, *footprintText;
    };
    // Stress is rounded and footprint is cut: 104.36 becomes 104.4 and 99.96 becomes 100.0, while
    // 12.37 becomes 12.3 and 0.29 becomes 0.2. A whole footprint loses its decimal, so 12.0 reads
    // "12m", but stress keeps it, as in "5.0%". A negative amount has its sign after the dollar.
    const Row rows[] = {
        {0, 0.0f, 0.0f, "$0", "0.0%", "0m"},
        {1234567, 104.36f, 12.37f, "$1,234,567", "104.4%", "12.3m"},
        {999, 99.96f, 12.0f, "$999", "100.0%", "12m"},
        {-5, 5.0f, 0.29f, "$-5", "5.0%", "0.2m"},
    };
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    // German writes a decimal comma, so a formatter that follows the C locale would produce
    // "104,4%".
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const Row& row : rows) {
        EXPECT_EQ(DesktopUIManager::FormatSpent(row.spent), row.spentText);
        EXPECT_EQ(DesktopUIManager::FormatStress(row.stress), row.stressText);
        EXPECT_EQ(DesktopUIManager::FormatFootprint(row.footprint), row.footprintText);
    }
    // The locale belongs to the whole process and has to be put back for the tests that follow.
    std::setlocale(LC_NUMERIC, locale.c_str());
}

TEST_F(ResultScreens, StarsFillOnRealTimeAtOnePointOneOnePointFourAndOnePointSeven) {
    struct Row {
        State state;
        int stars;
        const char* term;
    };
    const Row rows[] = {{State::Normal, 1, "T:Overbudget"},
                        {State::UnderBudget, 2, "T:Under Budget"},
                        {State::UnderBudgetNoBreak, 3, "T:UnderBudgetNoBreak"}};
    for (bool paused : {false, true}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "state " << static_cast<int>(row.state) << (paused ? " paused" : ""));
            hud->StopPressed();
            Win(row.state);
            // Zero scale stops game time. The stars must still fill at the same moments, which
            // shows that they run on real time.
            if (paused) Time::SetTimeScale(0.0f);
            auto* stars = hud->levelCompleteStarsPanel->GetComponent<LevelCompleteStarsPanel>();
            // The text shows its final term at once.
            EXPECT_EQ(TextOf(stars->textObject), row.term);
            // The first check lies 0.05 s before the first star, the next three 0.05 s after each
            // star is due, and the last shows that no further star follows.
            const double checks[] = {1.05, 1.15, 1.45, 1.75, 2.5};
            const int expected[] = {0, 1, 2, 3, 3};
            double now = 0.0;
            for (int i = 0; i < 5; ++i) {
                // The checks are absolute times, so only the difference is waited: 1.05 s, then
                // 0.10 s, 0.30 s and so on.
                Seconds(checks[i] - now);
                now = checks[i];
                // The schedule is capped by what the state earns. For UnderBudget at 1.75 s it is
                // the smaller of 3 and 2, so two stars.
                EXPECT_EQ(StarsShown(), std::min(expected[i], row.stars)) << "at " << now << " s";
            }
        }
    }
}

TEST_F(ResultScreens, TheCompletePanelWaitsHalfARealSecondAndAStopCancelsIt) {
    // At double speed the wait is still half a second of real time.
    world.timeScale = 2.0f;
    // A wait on scaled time would be over after 0.25 real seconds, and the panel would already be
    // open at the check after 0.4.
    Time::SetTimeScale(2.0f);
    Win();
    Seconds(0.4);
    EXPECT_FALSE(Active(hud->levelCompletePanel));
    Seconds(0.2);
    EXPECT_TRUE(Active(hud->levelCompletePanel));

    // Paused, it opens in the next frame.
    hud->StopPressed();
    Win();
    Time::SetTimeScale(0.0f);
    // This second win is reported while the time scale is already zero, unlike the one before it.
    Win();
    Frames(2);
    EXPECT_TRUE(Active(hud->levelCompletePanel));

    // Stop, or Space on the stars, within the half second: the panel never opens.
    for (bool space : {false, true}) {
        hud->StopPressed();
        Time::SetTimeScale(1.0f);
        Win();
        Seconds(0.3);
        if (space) {
            world.simulating = true;
            Tap(KeyCode::Space);
        } else {
            hud->StopPressed();
        }
        // Together with the 0.3 s above this is well past the half second, so a wait that had
        // survived would have opened the panel by now.
        Seconds(1.0);
        EXPECT_FALSE(Active(hud->levelCompletePanel)) << (space ? "space" : "stop");
        EXPECT_FALSE(world.simulating);
    }
}

TEST_F(ResultScreens, TheHistogramShowsTheRunsKindOrTheOfflineWarning) {
    // The bars are as high as the bins' share of the fullest bin.
    auto firstBarTaller = [this] {
        // Comparing the first bar with the last is enough to tell falling bins from rising ones.
        // The bars are an optional that is dereferenced here, so call this after has_value has
        // been asserted.
        const auto& bars = *Histogram()->_bars;
        return ui::RectTransform::Of(bars.front()->gameObject())->sizeDelta().y >
               ui::RectTransform::Of(bars.back()->gameObject())->sizeDelta().y;
    };
    Win();
    Seconds(0.6);
    ASSERT_TRUE(Histogram()->_bars.has_value());
    EXPECT_FALSE(firstBarTaller());  // nothing broke: the kind without breaks (rising bins)

    hud->StopPressed();
    // A maximum stress above 100 makes the run count as one with breaks.
    world.maxStress = 100.5f;
    Win();
    Seconds(0.6);
    EXPECT_TRUE(firstBarTaller());  // something broke: the kind with breaks (falling bins)
    EXPECT_FALSE(Histogram()->offline->gameObject()->activeSelf());

    hud->StopPressed();
    world.hasHistograms = false;
    Win();
    Seconds(0.6);
    EXPECT_TRUE(Histogram()->offline->gameObject()->activeSelf());
}

TEST_F(ResultScreens, TheRatePromptComesEverySeventhWinUntilAnswered) {
    // Raises the win count by one, wins, and tells whether the prompt is up once the delay has
    // passed. The loop numbers below match the count because each win of this test goes through
    // here.
    auto winAndAsk = [this] {
        hud->StopPressed();
        ++world.wins;
        Win();
        Seconds(0.6);
        return Active(hud->ratePanel);
    };
    for (int i = 1; i < 7; ++i) EXPECT_FALSE(winAndAsk()) << i;
    EXPECT_TRUE(winAndAsk());
    // "Later" asks again at the next multiple of seven.
    hud->RateLater();
    EXPECT_FALSE(Active(hud->ratePanel));
    for (int i = 8; i < 14; ++i) EXPECT_FALSE(winAndAsk()) << i;
    EXPECT_TRUE(winAndAsk());
    // "Yes" ends it in this build; without a rating page set nothing is opened.
    hud->RateYes();
    // The answer is stored as the current build number, and the prompt stays away while the stored
    // number equals it.
    EXPECT_TRUE(world.Called(fmt::format("SetLastVersionRated({})", Static::BuildIdentifier)));
    EXPECT_FALSE(world.CalledStartingWith("OpenURL"));
    // The range includes 21, the next multiple of seven, where an unanswered prompt would have
    // come up.
    for (int i = 15; i <= 21; ++i) EXPECT_FALSE(winAndAsk()) << i;
    // In another build it asks again; "No" ends it for good.
    world.lastVersionRated = Static::BuildIdentifier - 1;
    // A different stored build makes the prompt due again, but it still waits for a multiple of
    // seven: wins 22 to 27 stay quiet and 28 asks.
    for (int i = 22; i <= 28; ++i) EXPECT_EQ(winAndAsk(), i == 28) << i;
    world.ratingUrl = "https://store.example/rate";
    hud->RateNo();
    // The value -1 stands for a lasting no. The loop below passes 35 and 42 without a prompt.
    EXPECT_EQ(world.lastVersionRated, -1);
    for (int i = 29; i <= 42; ++i) EXPECT_FALSE(winAndAsk()) << i;
    hud->RateYes();
    EXPECT_TRUE(world.Called("OpenURL(https://store.example/rate)"));
}

TEST_F(ResultScreens, NextLevelSwapsOrShowsTheMoreLevelsNotice) {
    Win();
    Seconds(0.6);
    world.calls.clear();
    hud->NextLevelPressed();
    // The whole list is compared, so an extra call fails as well as a wrong order. The autosave
    // has to come before the progress to the next level, and the swap comes last.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"SaveToAutoSaveSlot", "ProgressToNextLevel", "ExecuteLevelSwap"}));
    EXPECT_FALSE(Active(hud->levelCompletePanel));
    EXPECT_FALSE(Active(hud->topBar));
    EXPECT_FALSE(Active(hud->moreLevelsComing));

    // The last level of the catalogue: the autosave is written, nothing swaps.
    hud->ShowInGame();
    world.hasNextLevel = false;
    Win();
    Seconds(0.6);
    EXPECT_FALSE(Active(hud->nextLevelButton));
    world.calls.clear();
    // The button is hidden in this case, so the handler is called directly to see that it does not
    // swap levels.
    hud->NextLevelPressed();
    EXPECT_EQ(world.calls, (std::vector<std::string>{"SaveToAutoSaveSlot"}));
    EXPECT_TRUE(Active(hud->moreLevelsComing));
    EXPECT_TRUE(Active(hud->levelCompletePanel));
    hud->ToggleMoreLevelsComingSoon(false);
    EXPECT_FALSE(Active(hud->moreLevelsComing));
}

TEST_F(ResultScreens, FailureRetryAndReplayStopTheRun) {
    LogCapture log;
    world.simulating = true;
    Messenger::Broadcast(StaticStrings::LevelFailed);
    EXPECT_TRUE(Active(hud->levelFailedPanel));
    EXPECT_TRUE(log.Contains("AD ShowWinLose"));
    hud->RetryLevelPressed();
    EXPECT_FALSE(Active(hud->levelFailedPanel));
    EXPECT_TRUE(world.CalledStartingWith("StopSimulation"));

    // The main menu's demonstration is never judged: no failure panel over the menu.
    world.levelName = "Intro_001";
    // Simulating is set again so that the level name is the one reason left for the panel to stay
    // shut.
    world.simulating = true;
    Messenger::Broadcast(StaticStrings::LevelFailed);
    EXPECT_FALSE(Active(hud->levelFailedPanel));
    world.levelName = "Easy_001";
    world.simulating = false;

    // A failure report while building only closes the description.
    hud->levelDescriptionPanel->SetActive(true);
    Messenger::Broadcast(StaticStrings::LevelFailed);
    EXPECT_FALSE(Active(hud->levelFailedPanel));
    EXPECT_FALSE(Active(hud->levelDescriptionPanel));

    // Replay drops the preloaded next level, unless the camera is moving.
    for (bool moving : {false, true}) {
        Win();
        Seconds(0.6);
        world.calls.clear();
        world.cameraAnimating = moving;
        hud->ReplayLevelPressed();
        // The preloaded level is kept while the camera moves and destroyed when it is still.
        EXPECT_EQ(world.Called("DestroyUpcomingLevelGroup"), !moving);
        world.cameraAnimating = false;
        hud->StopPressed();
    }
}

TEST_F(ResultScreens, ExitFadesThenRoutesToTheWorldMapOrTheMainMenu) {
    struct Row {
        Category category;
        bool tutorialDone;
        int worldIndex;  // -1: none stored
        const char* scene;
    };
    // The world index depends on the category and not on the destination: the second row goes to
    // the main menu because the tutorial is not done, yet it still stores 0. Rows with -1 expect
    // no such call.
    const Row rows[] = {
        {Category::Alpine, true, 0, "LoadLevelSelectScene"},
        {Category::Alpine, false, 0, "LoadMainMenu"},
        {Category::Snow, true, 2, "LoadLevelSelectScene"},
        {Category::Tropical, true, 6, "LoadLevelSelectScene"},
        {Category::Area51, true, 7, "LoadLevelSelectScene"},
        // Leaving the tutorial completes it, so it leads to the world map.
        {Category::Tutorial, false, -1, "LoadLevelSelectScene"},
        {Category::Sandbox, true, -1, "LoadMainMenu"},
        {Category::Other, true, -1, "LoadMainMenu"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.category));
        world.category = row.category;
        world.tutorialCompleted = row.tutorialDone;
        world.calls.clear();
        Time::SetTimeScale(0.0f);  // a paused game still leaves: the fade runs at scale 1
        hud->Exit();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(Active(hud->levelLoadingPanel));
        EXPECT_EQ(world.CalledStartingWith("SetCurrentWorldIndex"), row.worldIndex >= 0);
        if (row.worldIndex >= 0) {
            EXPECT_TRUE(world.Called(fmt::format("SetCurrentWorldIndex({})", row.worldIndex)));
        }
        // Right after Exit the loading panel is up but the scene call has not been made; it
        // follows once the fade has run.
        EXPECT_FALSE(world.Called(row.scene));
        Seconds(0.2);
        // Just the last four calls are compared, because storing the world index can come before
        // them. The autosave must precede the scene call, which is the last.
        const std::vector<std::string> tail(world.calls.end() - 4, world.calls.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"ExitingWorld", "SaveToAutoSaveSlot", "LineTracerClear", row.scene}));
        // Hidden by hand so that the next row has to show it anew.
        hud->levelLoadingPanel->SetActive(false);
    }
}

TEST_F(ResultScreens, QuittingACountedLevelAsksEscapeStaysReturnSavesAndQuits) {
    struct Row {
        Category category;
        bool asks;
    };
    for (const Row& row : {Row{Category::Alpine, true}, Row{Category::Sandbox, true}, Row{Category::Tutorial, false},
                           Row{Category::Other, false}}) {
        SCOPED_TRACE(static_cast<int>(row.category));
        // Clears the quit request of the previous row, which would otherwise be read as this row's
        // result.
        Application::Reset();
        world.category = row.category;
        Application::Quit();
        // A level that asks holds the quit back: the request stays unset while the confirm panel
        // is open.
        EXPECT_EQ(Application::quitRequested(), !row.asks);
        EXPECT_EQ(Active(hud->quitConfirmPanel), row.asks);
        hud->quitConfirmPanel->SetActive(false);
    }
    Application::Reset();
    world.category = Category::Alpine;
    Application::Quit();
    Tap(KeyCode::Escape);
    EXPECT_FALSE(Active(hud->quitConfirmPanel));
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(world.Called("QuitApplication"));

    Application::Quit();
    // Cleared after the request, so the list holds just what Return causes. Both saves have to
    // come before the application quits.
    world.calls.clear();
    Tap(KeyCode::Return);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"SaveToAutoSaveSlot", "SaveUserProgressNow", "QuitApplication"}));
    // This flag lets the next quit through although the category is still one that asks.
    EXPECT_TRUE(hud->canQuit);
    // Once confirmed, the real quit goes through.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    // The request is static state and would carry over into other tests.
    Application::Reset();
}

TEST_F(ResultScreens, SaveLoadAndClearEntryPoints) {
    hud->Save();
    EXPECT_TRUE(Active(hud->savePanel));
    EXPECT_TRUE(world.Called("InterruptSelectionAndPasting"));
    // Opening one of the two panels closes the other, and a second Load closes its own.
    hud->Load();
    EXPECT_TRUE(Active(hud->loadPanel));
    EXPECT_FALSE(Active(hud->savePanel));
    hud->Load();
    EXPECT_FALSE(Active(hud->loadPanel));

    // In the sandbox the layout file menu opens instead, after a running simulation stops.
    world.category = Category::Sandbox;
    world.calls.clear();
    hud->Save();
    hud->Load();
    // Each menu call is preceded by its own stop call, so the order matters as much as the names.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"StopSimulationIfNeeded", "ShowSandboxSavePanel",
                                                      "StopSimulationIfNeeded", "ShowSandboxLoadPanel"}));
    EXPECT_FALSE(Active(hud->savePanel));
    EXPECT_FALSE(Active(hud->loadPanel));

    // Clear asks first, and not during a run.
    world.simulating = true;
    hud->ShowClearConfirmPanel();
    EXPECT_FALSE(Active(hud->confirmClearPanel));
    world.simulating = false;
    hud->ShowClearConfirmPanel();
    EXPECT_TRUE(Active(hud->confirmClearPanel));
    world.calls.clear();
    // Carries out the clearing that the open panel asks about, and closes that panel.
    hud->Reset();
    // The bridge goes, then the road is the tool again.
    ASSERT_FALSE(world.calls.empty());
    EXPECT_EQ(world.calls.front(), "GUIReset");
    EXPECT_TRUE(world.Called("GUIBrush(0)"));
    EXPECT_FALSE(Active(hud->confirmClearPanel));

    // The developer panel names the level and loads its stored solution over a cleared bridge.
    hud->ShowDebugPanel();
    EXPECT_EQ(TextOf(hud->debugLevelName), "Easy_001");
    world.calls.clear();
    hud->LoadSolution();
    // Clearing has to come first; in the opposite order it would remove the solution just loaded.
    EXPECT_EQ(world.calls, (std::vector<std::string>{"GUIReset", "GUILoadSolution"}));
    EXPECT_FALSE(Active(hud->debugPanel));
}

TEST_F(ResultScreens, RecordingExplainsItselfOnceThenPausesTheRun) {
    world.simulating = true;
    // Marks the explanation as already seen, so the call below goes straight on to recording.
    SettingsManager::Instance()->SetDontShowAgainOnUserNotification(Static::UserNotification::ReplayKit);
    bool started = false;
    Messenger::AddListener(StaticStrings::StartRecording, [&started] { started = true; });
    hud->OpenReplayEditorWhileSimulating();
    EXPECT_TRUE(Active(hud->replayKitWorking));
    EXPECT_TRUE(started);
    // The run is paused when the recording panel opens.
    EXPECT_TRUE(world.paused);
    // The engine's recorder reports itself unavailable: the preview only says so.
    LogCapture log;
    hud->OpenReplayEditor();
    EXPECT_TRUE(log.Contains("not available"));
}

}  // namespace
}  // namespace vz::game::testing
