/*
 * Follows a simulation run from the request to start it through to its verdict: when a start is
 * refused, how pausing and speed behave, what breaks, and how a win is judged, recorded and shown.
 * The fixture collects the broadcast messages and the result panels, so tests can count how often
 * something was announced. Most tests act on a world with a small truss, while the judging table
 * calls RunJudging directly. Time advances only through frames, and several results depend on
 * whether the camera's move at the start or stop of a run is over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../levels/RecordingProgress.h"
#include "BridgeEditingFixture.h"
#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "levels/LevelManager.h"
#include "pieces/BrokenPieceScript.h"
#include "tutorial/TutorialManager.h"
#include "world/RunJudging.h"

namespace vz::game::testing {
namespace {

using State = LevelManager::CompletionState;
using Category = LevelManager::LevelCategory;

// Keeps the result panels in the order they were shown, so that a test can check both their
// contents and that none was shown twice.
class LevelCompleteFeedback : public RecordingFeedback {
public:
    struct Panel {
        State state;
        bool submit;
        int32_t spent;
        int32_t check;
    };
    void ShowLevelComplete(State state, bool submit, int32_t spent, int32_t check) override {
        panels.push_back({state, submit, spent, check});
    }
    std::vector<Panel> panels;
};

// A world with a small truss of three wood pieces between two fixed anchors, and a message log.
class RunControl : public BridgeEditing {
protected:
    void SetUp() override {
        BridgeEditing::SetUp();
        results = std::make_shared<LevelCompleteFeedback>();
        world()->SetFeedback(results);
        for (auto name : {StaticStrings::Start, StaticStrings::Stop, StaticStrings::Pause, StaticStrings::Unpause,
                          StaticStrings::LevelWon, StaticStrings::StopRecording})
            Messenger::AddListener(name, [this, name] { heard.emplace_back(name); });
    }
    void TearDown() override {
        // The level manager is shared between tests, so a level loaded by PlayLevel would still be
        // active in the next one. The id -1 leaves no level active.
        LevelManager::Instance()->LoadLevelById(-1);
        BridgeEditing::TearDown();
    }
    Bridge Truss() {
        // Each link names two anchors by their position in the first list, so {1, 3} runs from (2,
        // 0) to the fixed one at (4, 0). The order of the links is also the order of
        // Bridge::pieces.
        Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{1, 1}}, {{4, 0}, true}},
                                {{0, 1, Brush::BrushSegment}, {0, 2, Brush::BrushSegment}, {1, 2, Brush::BrushSegment},
                                 {1, 3, Brush::BrushSegment}, {2, 3, Brush::BrushSegment}}});
        Frames(1);
        return b;
    }
    static void PlayLevel(const char* name) {
        LevelManager* levels = LevelManager::Instance();
        levels->LoadLevelById(levels->IdForLevelName(name));
        ASSERT_NE(levels->CurrentActiveLevel(), nullptr) << name;
    }
    // Counts from the beginning of the test, so the numbers expected later in a test are running
    // totals.
    int Heard(std::string_view name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }

    std::shared_ptr<LevelCompleteFeedback> results;
    std::vector<std::string> heard;
};

TEST_F(RunControl, StartsAreRefusedForEachReasonAndARefusedStartChangesNothing) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    struct Row {
        const char* reason;
        std::function<void()> set;
        // Each reason is undone before the next is set. Otherwise an earlier one could cause the
        // refusal and hide that a later one has no effect.
        std::function<void()> clear;
    };
    const std::vector<Row> rows{
        {"tutorial forbids running",
         [&] {
             world()->tutorialManager = tutorial;
             tutorial->tutorialActive = true;
             tutorial->disableSimulation = true;
         },
         [&] { world()->tutorialManager = nullptr; }},
        {"audience level", [] { PlayLevel("kelvatwitch"); }, [] { LevelManager::Instance()->LoadLevelById(-1); }},
        {"preload under way", [&] { world()->preloading = true; }, [&] { world()->preloading = false; }},
        {"camera moving", [&] { world()->cameraAnimating = true; }, [&] { world()->cameraAnimating = false; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reason);
        row.set();
        EXPECT_FALSE(world()->CanStartSimulation());
        // Called although the check above said no: StartSimulation must refuse by itself and not
        // rely on the caller having asked first.
        world()->StartSimulation();
        EXPECT_FALSE(world()->simulating);
        EXPECT_EQ(Heard(StaticStrings::Start), 0);
        row.clear();
    }
    // A tutorial that allows running refuses nothing.
    world()->tutorialManager = tutorial;
    // The tutorial is still active here. Only its disableSimulation flag has changed, so an active
    // tutorial alone does not prevent a run.
    tutorial->disableSimulation = false;
    EXPECT_TRUE(world()->CanStartSimulation());
    world()->GUIStartStop();
    EXPECT_TRUE(world()->simulating);
    // The control does nothing while the camera moves; once it rests, it stops the run.
    world()->GUIStartStop();
    EXPECT_TRUE(world()->simulating);
    WaitForCameraAtRest();
    world()->GUIStartStop();
    EXPECT_FALSE(world()->simulating);
}

TEST_F(RunControl, PauseAndSpeedFollowTheRunsRules) {
    Truss();
    // Outside a run pause is ignored and a speed applies at once.
    world()->SetPause(true);
    EXPECT_FALSE(world()->IsPaused());
    EXPECT_EQ(Heard(StaticStrings::Pause), 0);
    world()->SetTimeScale(3.0f);
    EXPECT_EQ(Time::timeScale(), 3.0f);

    // The run's camera move is at speed 1, then the chosen speed.
    world()->StartSimulation();
    // The speed of 3 chosen before the run is held back during the camera's move and appears after
    // the 14 frames below, about 0.23 s.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frames(14);
    EXPECT_EQ(Time::timeScale(), 3.0f);

    // Two pauses and one resume: back at the speed saved at the first pause.
    world()->SetPause(true);
    world()->SetPause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The second pause must not save the current speed, which is already 0, or the resume would
    // leave the run standing still.
    EXPECT_EQ(world()->savedTimeScale, 3.0f);
    // TogglePause returns the speed now in force: the saved 3 when it resumes and, further down, 0
    // when it pauses.
    EXPECT_EQ(world()->TogglePause(), 3.0f);
    EXPECT_FALSE(world()->IsPaused());
    // Both pauses were announced, although the second changed nothing.
    EXPECT_EQ(Heard(StaticStrings::Pause), 2);
    EXPECT_EQ(Heard(StaticStrings::Unpause), 1);
    // A resume while running changes no speed but is still announced.
    world()->SetPause(false);
    EXPECT_EQ(Time::timeScale(), 3.0f);
    EXPECT_EQ(Heard(StaticStrings::Unpause), 2);

    // A new speed while paused resumes the run at it.
    EXPECT_EQ(world()->TogglePause(), 0.0f);
    world()->SetTimeScale(2.0f);
    EXPECT_FALSE(world()->IsPaused());
    EXPECT_EQ(Time::timeScale(), 2.0f);
    EXPECT_EQ(Heard(StaticStrings::Unpause), 3);

    // A stop returns to speed 1 but keeps the choice for the next run.
    world()->SetPause(true);
    // Stopped while paused, so the test covers the pause being lifted as well as the speed going
    // back to 1.
    world()->StopSimulation();
    EXPECT_FALSE(world()->IsPaused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    StartRun();
    EXPECT_EQ(Time::timeScale(), 2.0f);
}

// The camera is released 0.8 s after the stop, which is 48 frames at 60 a second. The test tries
// once at 40 frames and again at 50, on either side of that limit. Waiting for the camera first
// keeps the move from the start of the run out of the measurement.
TEST_F(RunControl, AStartWithinTheCameraMoveOfAStopIsIgnored) {
    Truss();
    StartRun();
    WaitForCameraAtRest();
    world()->StopSimulation();
    Frames(40);  // 0.67 s: the camera is back but not yet released
    world()->StartSimulation();
    EXPECT_FALSE(world()->simulating);
    Frames(10);  // past 0.8 s
    world()->StartSimulation();
    EXPECT_TRUE(world()->simulating);
}

// The run's fields are, in order: workshop item, category, unlimited budget, unlimited materials,
// money spent, budget, and whether anything broke. A better result also records the lesser ones,
// so a win under budget with no break records three states. Spending exactly the budget still
// counts as under it. Either unlimited modifier records nothing and submits no statistics, yet
// still counts the win, whereas a tutorial records its states without counting one.
TEST(RunJudgingTable, WhatAWonRunRecordsForEachLevelKindAndModifier) {
    struct Row {
        const char* name;
        RunJudging::Run run;
        State shown;
        std::vector<State> recorded;
        bool wins, preload, submit;
    };
    const std::vector<State> all{State::Normal, State::UnderBudget, State::UnderBudgetNoBreak};
    const std::vector<Row> rows{
        {"spent 1,000 of 1,000, nothing broke", {false, Category::Alpine, false, false, 1000, 1000, false},
         State::UnderBudgetNoBreak, all, true, true, true},
        {"spent 1,000 of 1,000, a joint broke", {false, Category::Alpine, false, false, 1000, 1000, true},
         State::UnderBudget, {State::Normal, State::UnderBudget}, true, true, true},
        {"spent 1,001 of 1,000", {false, Category::Desert, false, false, 1001, 1000, false}, State::Normal,
         {State::Normal}, true, true, true},
        {"budget 0 is always under", {false, Category::Snow, false, false, 99999, 0, false}, State::UnderBudgetNoBreak,
         all, true, true, true},
        {"unlimited budget", {false, Category::Alpine, true, false, 10, 1000, false}, State::Normal, {}, true, true, false},
        {"unlimited materials", {false, Category::Alpine, false, true, 10, 1000, false}, State::Normal, {}, true, true,
         false},
        {"tutorial", {false, Category::Tutorial, false, false, 10, 1000, false}, State::UnderBudgetNoBreak, all, false,
         true, true},
        {"workshop item", {true, Category::Alpine, false, false, 10, 1000, false}, State::Normal, {}, false, false, true},
        {"sandbox", {false, Category::Sandbox, false, false, 10, 1000, false}, State::Normal, {}, false, false, true},
        {"other", {false, Category::Other, false, false, 10, 1000, false}, State::Normal, {}, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const RunJudging::Outcome out = RunJudging::Judge(row.run);
        EXPECT_EQ(out.shown, row.shown);
        EXPECT_EQ(out.recorded, row.recorded);
        EXPECT_EQ(out.increaseWinCount, row.wins);
        EXPECT_EQ(out.preloadNextLevel, row.preload);
        EXPECT_EQ(out.submitStatistics, row.submit);
        EXPECT_EQ(out.checkValue, RunJudging::CheckValue(row.run.spent));
    }
    // Seven times the amount plus 13: 1000 gives 7013. For 400,000,000 the product is
    // 2,800,000,000, beyond the 32-bit range, so the result stays at the largest value.
    EXPECT_EQ(RunJudging::CheckValue(1000), 7013);
    EXPECT_EQ(RunJudging::CheckValue(0), 13);
    EXPECT_EQ(RunJudging::CheckValue(400000000), 2147483647);  // saturated, not wrapped
    // The smallest 32-bit value is written as a difference because 2147483648 does not fit an int
    // before the minus sign is applied.
    EXPECT_EQ(RunJudging::CheckValue(-400000000), -2147483647 - 1);
}

TEST_F(RunControl, AWonRunIsRecordedOnceAndShownWithItsState) {
    RecordingProgress progress;
    PlayLevel("Easy_005");
    Truss();
    // The budget is set to exactly what the truss cost, which tests the limit itself: equal still
    // counts as under budget.
    params->budgetAvailable = world()->CalculateTotalSpentMoney();
    StartRun();
    world()->AllEventsComplete();
    world()->AllEventsComplete();  // a later report records and shows nothing
    // One win writes three entries, one for each state reached, and the second report adds none.
    EXPECT_EQ(progress.recorded.size(), 3u);
    EXPECT_EQ(progress.states["Easy_005"], static_cast<int>(State::UnderBudgetNoBreak));
    EXPECT_EQ(progress.wins, 1);
    ASSERT_EQ(results->panels.size(), 1u);
    EXPECT_EQ(results->panels[0].state, State::UnderBudgetNoBreak);
    EXPECT_TRUE(results->panels[0].submit);
    EXPECT_EQ(results->panels[0].spent, params->budgetAvailable);
    EXPECT_EQ(results->panels[0].check, RunJudging::CheckValue(params->budgetAvailable));
    EXPECT_EQ(Heard(StaticStrings::LevelWon), 1);
    EXPECT_EQ(world()->LastCompletionState(), State::UnderBudgetNoBreak);

    // Any reported break, even one without a force, rules out the no-break state.
    world()->StopSimulation();
    // Only the recorded states are cleared. The panels keep adding up, which is why the checks
    // below use the last one and, at the end, a total of two.
    progress.recorded.clear();
    StartRun();
    world()->JointWasBroken(world()->_segments[0].get(), -1.0f);
    // The reported force of -1 leaves maxStress negative, so whether something broke cannot be
    // told from the stress alone and has to be noted when the break is reported.
    EXPECT_LT(world()->maxStress, 0.0f);
    world()->AllEventsComplete();
    EXPECT_EQ(results->panels.back().state, State::UnderBudget);
    EXPECT_EQ(progress.recorded.size(), 2u);

    // A failed run is never judged.
    world()->StopSimulation();
    StartRun();
    Messenger::Broadcast(StaticStrings::LevelFailed);
    world()->AllEventsComplete();
    // Still the two panels from the earlier runs: the failure came first, so the later completion
    // adds none.
    EXPECT_EQ(results->panels.size(), 2u);
    EXPECT_EQ(world()->GetSimulationStateString(), "Fail");
}

TEST_F(RunControl, TheMainMenuDemonstrationIsNeverJudged) {
    RecordingProgress progress;
    // A real level is loaded so that there is something a win could be recorded for. The intro
    // flag has to be what prevents it.
    PlayLevel("Intro_001");
    params->isIntro = true;
    Truss();
    StartRun();
    for (int i = 0; i < 3; ++i) {
        world()->AllEventsComplete();
        // The frames between reports give any delayed result time to appear before the checks.
        Frames(3);
    }
    EXPECT_TRUE(world()->simulating);
    EXPECT_TRUE(progress.recorded.empty());
    EXPECT_EQ(progress.wins, 0);
    EXPECT_TRUE(results->panels.empty());
    EXPECT_EQ(Heard(StaticStrings::LevelWon), 0);
}

TEST_F(RunControl, OnlyTheFirstThreeBreaksOfARunRaiseDust) {
    Bridge b = Truss();
    StartRun();
    // All five pieces break, two more than the number that may raise dust.
    for (size_t i = 0; i < b.pieces.size(); ++i) b.piece(i)->ForceBreak();
    int halves = 0, bursts = 0;
    for (const auto& debris : world()->_brokenPieces) {
        // Entries whose object is already gone are skipped, since the list can still hold their
        // empty handles.
        if (!debris) continue;
        halves += debris->GetComponent<BrokenPieceScript>() ? 1 : 0;
        bursts += debris->GetComponentInChildren<ParticleSystem>(true) ? 1 : 0;
    }
    // Each of the five pieces leaves two halves, while just three bursts are found. The limit
    // applies to the dust and not to the debris.
    EXPECT_EQ(halves, 10);
    EXPECT_EQ(bursts, 3);
    ASSERT_EQ(world()->BrokenPiecesThisRun().size(), 5u);
    // Breaks are listed in the order they happened, so the first entry belongs to the first piece
    // broken in the loop.
    EXPECT_EQ(world()->BrokenPiecesThisRun()[0].id, b.piece(0)->objectID);
    EXPECT_EQ(world()->BrokenPiecesThisRun()[0].objectType, static_cast<int32_t>(BaseGamePiece::ObjectType::Segment));
    // The stop takes the debris and the dust away.
    world()->StopSimulation();
    EXPECT_TRUE(world()->_brokenPieces.empty());
}

// The two decks meet at the loose anchor at (2, 0). The boat enters at x = 3, the middle of the
// right-hand deck, so the left one must stay whole although it shares that anchor.
TEST_F(RunControl, ABoatBreaksThePiecesItOverlaps) {
    Bridge b = BuildBridge({{{{0, 0}, true}, {{2, 0}}, {{4, 0}, true}},
                            {{0, 1, Brush::BrushRoad}, {1, 2, Brush::BrushRoad}}});
    Frames(1);
    StartRun();
    // Over the right-hand deck only, its anchors included: anchors are no pieces to break.
    world()->ShipEntersAt({3.0f, 0.0f}, {1.0f, 1.0f});
    Frames(1);
    EXPECT_FALSE(b.piece(0)->isBroken);
    EXPECT_TRUE(b.piece(1)->isBroken);
    EXPECT_EQ(world()->BrokenPiecesThisRun().size(), 1u);
}

TEST_F(RunControl, TheStressSwitchIsKeptInTheSettingsAndFollowedDuringARun) {
    Truss();
    // The stored setting and the world's own flag both start as off, so the first toggle has a
    // known direction.
    SettingsManager::Instance()->showStress = 0;
    world()->stressShowing = false;
    StartRun();
    EXPECT_TRUE(world()->ToggleStress());
    EXPECT_EQ(SettingsManager::Instance()->showStress, 1);
    // The switch also reaches pieces of the run already under way, not just those of the next run.
    EXPECT_TRUE(world()->_segments[0]->GetComponent<BaseConnectingPiece>()->showStress);
    // A tutorial keeps the colours as they are.
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    tutorial->tutorialActive = true;
    world()->tutorialManager = tutorial;
    EXPECT_TRUE(world()->ToggleStress());
    // Without the tutorial a second toggle would have turned the display off and stored 0. Here
    // the call returns the unchanged state and the setting stays at 1.
    EXPECT_EQ(SettingsManager::Instance()->showStress, 1);
}

}  // namespace
}  // namespace vz::game::testing
