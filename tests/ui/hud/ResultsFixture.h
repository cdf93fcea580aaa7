/*
 * Stands in for the game world in tests of the result screens and panels, and runs the HUD on top
 * of it. Commands append their name and arguments to the inherited calls list, which tests read
 * back whole or by prefix, while getters return public fields a test sets beforehand. Pausing,
 * changing speed and stopping also move the engine's own clock, so frames in a test pass at the
 * run's speed. The fixture builds the HUD first, then installs the term source and fills the
 * histograms before the test body starts.
 */
#pragma once

#include <string>
#include <vector>

#include <spdlog/fmt/fmt.h>

#include "engine/time/Time.h"
#include "ui/hud/HudFixture.h"

namespace vz::game::testing {

// The fake world of the HUD tests with the result screens' and panels' side recorded too, following
// the world's rules the HUD relies on: a pause keeps the run's speed and gives it back, leaving a
// tutorial completes it, the rate prompt is due every seventh win until answered "No" (or "Yes" in
// this build).
class FakeResultsWorld : public FakeHudWorld {
public:
    float maxStress = 64.2f;
    float footprint = 28.37f;
    int totalBudget = 12000;
    bool hasNextLevel = true;
    bool tutorialCompleted = true;
    std::string saveText = "BASE64";
    StatsContainer noBreak, withBreak;
    bool hasHistograms = true;
    int wins = 0;
    // Zero means not rated yet. A negative value silences the rate prompt for good, and the
    // current build identifier silences it for this build only.
    int lastVersionRated = 0;
    std::vector<int> activeGroups;
    std::string galleryUrl;
    std::string ratingUrl;

    float MaxStressDuringLastSimulationPercentage() const override { return maxStress; }
    float FootprintForBridge() const override { return footprint; }
    int TotalBudget() const override { return totalBudget; }
    bool HasNextLevel() const override { return hasNextLevel; }
    bool HasCompletedTutorial() const override { return tutorialCompleted; }
    void SaveToBudgetSaveSlot() override { calls.push_back("SaveToBudgetSaveSlot"); }
    void SaveToAutoSaveSlot() override { calls.push_back("SaveToAutoSaveSlot"); }
    std::string SaveUserProgressToBase64String() override { return saveText; }
    // The {:g} format drops trailing zeros, so the default stress and footprint are recorded as
    // 64.2 and 28.37.
    void UploadStatsForLevel(const std::string& level, int budget, float stress, float fp, const std::string& text,
                             int k) override {
        calls.push_back(fmt::format("UploadStatsForLevel({},{},{:g},{:g},{},{})", level, budget, stress, fp, text, k));
    }
    // BudgetBreak selects withBreak and any other type gets noBreak. The pointer refers to a
    // member of this world, so it must not outlive it.
    const StatsContainer* BudgetHistogram(StatsType type) const override {
        if (!hasHistograms) return nullptr;
        return type == StatsType::BudgetBreak ? &withBreak : &noBreak;
    }
    // Wins 7, 14 and 21 qualify. The wins > 0 test is needed because 0 % 7 is also 0, which would
    // prompt a player who has won nothing.
    bool ShouldShowRatePanel() override {
        return wins > 0 && wins % 7 == 0 && lastVersionRated >= 0 && lastVersionRated != Static::BuildIdentifier;
    }
    // Stores the answer as well as recording it, so the next ShouldShowRatePanel call already
    // takes it into account.
    void SetLastVersionRated(int v) override {
        calls.push_back(fmt::format("SetLastVersionRated({})", v));
        lastVersionRated = v;
    }
    void SetCurrentWorldIndex(int i) override { calls.push_back(fmt::format("SetCurrentWorldIndex({})", i)); }
    void SaveUserProgressNow() override { calls.push_back("SaveUserProgressNow"); }
    void ProgressToNextLevel() override { calls.push_back("ProgressToNextLevel"); }
    void ExecuteLevelSwap() override { calls.push_back("ExecuteLevelSwap"); }
    void DestroyUpcomingLevelGroup() override { calls.push_back("DestroyUpcomingLevelGroup"); }
    void ExitingWorld() override {
        calls.push_back("ExitingWorld");
        if (IsTutorial()) tutorialCompleted = true;
    }
    void LineTracerClear() override { calls.push_back("LineTracerClear"); }
    void LoadMainMenu() override { calls.push_back("LoadMainMenu"); }
    void LoadLevelSelectScene() override { calls.push_back("LoadLevelSelectScene"); }
    void QuitApplication() override { calls.push_back("QuitApplication"); }
    // The call is recorded before the guard, so requests that change nothing still show up in
    // calls. The guard matters for a second pause, which would otherwise store the stopped clock's
    // 0 as the run's speed. At speed 2, pausing stores 2 and sets 0, and resuming sets 2 again.
    void SetPause(bool value) override {
        calls.push_back(fmt::format("SetPause({})", value));
        if (!simulating || value == paused) return;
        if (value) {
            timeScale = Time::timeScale();
            Time::SetTimeScale(0.0f);
        } else {
            Time::SetTimeScale(timeScale);
        }
        paused = value;
    }
    void SetTimeScale(float v) override {
        FakeHudWorld::SetTimeScale(v);
        Time::SetTimeScale(v);
    }
    // Puts the engine clock back to normal speed, so a run stopped at double speed or while paused
    // does not slow or hurry the frames that follow.
    void StopSimulation(bool reset, bool camera) override {
        FakeHudWorld::StopSimulation(reset, camera);
        Time::SetTimeScale(1.0f);
    }
    void StopSimulationIfNeeded() override { calls.push_back("StopSimulationIfNeeded"); }
    void InterruptSelectionAndPasting() override { calls.push_back("InterruptSelectionAndPasting"); }
    void ShowSandboxSavePanel() override { calls.push_back("ShowSandboxSavePanel"); }
    void ShowSandboxLoadPanel() override { calls.push_back("ShowSandboxLoadPanel"); }
    void GUIReset() override { calls.push_back("GUIReset"); }
    void GUILoadSolution() override { calls.push_back("GUILoadSolution"); }
    void GUISaveSolution() override { calls.push_back("GUISaveSolution"); }
    void ForceLoadReplaySolution(const std::string& s) override { calls.push_back("ForceLoadReplaySolution(" + s + ")"); }
    void ForceLoadWorkshopSolution() override { calls.push_back("ForceLoadWorkshopSolution"); }
    void SetCameraPreset(Static::CameraPreset p) override {
        calls.push_back(fmt::format("SetCameraPreset({})", static_cast<int>(p)));
    }
    void LevelDescriptionDismissed() override { calls.push_back("LevelDescriptionDismissed"); }
    std::vector<int> ActiveGroupIDs() const override { return activeGroups; }
    std::string GalleryServiceUrl() const override { return galleryUrl; }
    std::string StoreRatingUrl() const override { return ratingUrl; }
    void OpenURL(const std::string& url) override { calls.push_back("OpenURL(" + url + ")"); }

    bool Called(const std::string& call) const {
        for (const std::string& c : calls)
            if (c == call) return true;
        return false;
    }
    // Searching backwards from position 0 can match only at the very start, so a prefix found
    // later in a call does not count.
    bool CalledStartingWith(const std::string& prefix) const {
        for (const std::string& c : calls)
            if (c.rfind(prefix, 0) == 0) return true;
        return false;
    }
};

// The HUD on a FakeResultsWorld, with ten-bin histograms ready and every term shown as "T:<key>".
class ResultsTest : public HudTestOn<FakeResultsWorld> {
protected:
    void SetUp() override {
        HudTestOn<FakeResultsWorld>::SetUp();
        ScriptLocalization::SetTermSource([](std::string_view term) -> std::optional<std::string> {
            return "T:" + std::string(term);
        });
        // Bin i spans 1000i to 1000(i + 1). The third value rises from 5 to 14 without breaks and
        // falls from 20 to 11 with them, and the two differ in every bin (12 and 13 in bin 7), so
        // a mix-up of the histograms shows.
        for (int i = 0; i < 10; ++i) {
            world.noBreak.items.push_back({1000.0f * i, 1000.0f * (i + 1), 5 + i});
            world.withBreak.items.push_back({1000.0f * i, 1000.0f * (i + 1), 20 - i});
        }
    }
    // Seconds of frames at 1/60 s.
    static void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    // A null handle or an object without a Text gives an empty string, so rows can be passed
    // without checking them first.
    static std::string TextOf(const Handle<GameObject>& h) {
        auto* t = h ? h->GetComponentInChildren<ui::Text>(true) : nullptr;
        return t ? t->text() : std::string();
    }
};

}  // namespace vz::game::testing
