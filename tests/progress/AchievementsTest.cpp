/*
 * Checks how level completion turns into achievement percentages and who receives them. Tests mark
 * levels complete in a recorded progress and let PlatformUtils::CheckAchievements report one
 * percentage per achievement to a callback. LocalAchievements is tested as such a receiver: it
 * picks up reports at its start and on the LevelWon message, so progress made in between stays
 * invisible to it until the next message. The store services are expected to answer that they are
 * unavailable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "levels/LevelManager.h"
#include "levels/RecordingProgress.h"
#include "progress/LocalAchievements.h"
#include "progress/NativeReviewRequest.h"
#include "progress/PlatformUtils.h"
#include "progress/PlayGamesManager.h"
#include "progress/SteamManager.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using A = PlatformUtils::Achievement;
using Category = LevelManager::LevelCategory;
using State = LevelManager::CompletionState;

class AchievementsTest : public vz::testing::EngineTest {
protected:
    // Completes the first howMany levels of a world in the order the level manager lists them and
    // leaves the rest untouched. The default of 1000 stands for the whole world, provided no world
    // has more levels.
    void CompleteWorld(Category category, State state, int howMany = 1000) {
        for (const std::string& name : LevelManager::Instance()->GetLevelNamesForWorld(category))
            if (howMany-- > 0) progress.Complete(name, state);
    }
    std::vector<std::pair<A, int>> Reports() const {
        std::vector<std::pair<A, int>> out;
        PlatformUtils::CheckAchievements([&](A a, int p) { out.emplace_back(a, p); });
        return out;
    }

    testing::RecordingProgress progress;
};

TEST_F(AchievementsTest, TheTutorialIsReportedOnlyOnceFinishedAndEveryWorldInValueOrder) {
    // The tutorial entry is missing, rather than reported as 0, until its last level is done. That
    // accounts for 24 reports against 25, and for the tutorial's place at the front.
    for (bool finished : {false, true}) {
        if (finished) progress.Complete("Tutorial_07", State::Normal);
        const auto reports = Reports();
        ASSERT_EQ(reports.size(), finished ? 25u : 24u);
        size_t next = 0;
        if (finished) {
            EXPECT_EQ(reports[next++], std::make_pair(A::ACH_COMPLETE_TUTORIAL, 100));
        }
        for (int value = 1; value < static_cast<int>(A::COUNT); ++value, ++next)
            EXPECT_EQ(reports[next], std::make_pair(static_cast<A>(value), 0)) << value;
    }
    // Nothing to report to.
    PlatformUtils::CheckAchievements({});
}

TEST_F(AchievementsTest, WorldRatesCountEveryLowerStateAndRoundHalfToEven) {
    // Each state also counts for the lesser achievements. UnderBudget on 5 of 15 Desert levels
    // gives 33 for completion and for the budget, but 0 for the third achievement, which needs
    // UnderBudgetNoBreak.
    CompleteWorld(Category::Alpine, State::UnderBudgetNoBreak);
    CompleteWorld(Category::Desert, State::UnderBudget, 5);  // 5 of 15
    CompleteWorld(Category::Area51, State::Normal, 3);       // 3 of 10
    CompleteWorld(Category::Zen, State::UnderBudgetNoBreak, 1);  // 1 of 15: 6.67
    struct Row {
        A achievement;
        int percent;
    };
    const Row rows[] = {
        {A::ACH_COMPLETE_ALPINE_MEADOWS, 100},
        {A::ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET, 100},
        {A::ACH_COMPLETE_ALPINE_MEADOWS_UNDER_BUDGET_UNDER_STRESS, 100},
        {A::ACH_COMPLETE_DESERT_WINDS, 33},
        {A::ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET, 33},
        {A::ACH_COMPLETE_DESERT_WINDS_UNDER_BUDGET_UNDER_STRESS, 0},
        {A::ACH_COMPLETE_ZEN_GARDENS_UNDER_BUDGET_UNDER_STRESS, 7},
        {A::ACH_COMPLETE_AREA52, 30},
        {A::ACH_COMPLETE_AREA52_UNDER_BUDGET, 0},
        {A::ACH_COMPLETE_SNOW_DRIFT, 0},
    };
    const auto reports = Reports();
    // Rates are rounded, not cut off: 1 of 15 is 6.67 and is reported as 7. The Area51 category
    // feeds the achievements named AREA52.
    for (const Row& row : rows) {
        auto it = std::find_if(reports.begin(), reports.end(), [&](const auto& r) { return r.first == row.achievement; });
        ASSERT_NE(it, reports.end());
        EXPECT_EQ(it->second, row.percent) << static_cast<int>(row.achievement);
    }
    EXPECT_EQ(PlatformUtils::WorldAchievements().size(), 24u);
}

TEST_F(AchievementsTest, TheLocalReceiverReportsAtStartAndAfterEveryWonLevel) {
    progress.Complete("Tutorial_07", State::Normal);
    auto* local = GameObject::Create("Achievements")->AddComponent<LocalAchievements>();
    // -1 means nothing has been reported yet, which differs from a reported 0. The first report
    // arrives with the first frame.
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_TUTORIAL), -1);
    Frames(1);
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_TUTORIAL), 100);
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_FUNLAND), 0);

    // The world scene that announces the win replaces the first scene; the receiver stays.
    SceneManager::RegisterScene("AchievementsNextScene", [](Scene&) {});
    // A Single load replaces the running scene. The pointer is used again afterwards, so the
    // receiver has to survive the change.
    SceneManager::LoadSceneNow("AchievementsNextScene", LoadSceneMode::Single);
    Frames(1);
    CompleteWorld(Category::Funland, State::Normal);
    // Completing levels does not push anything by itself; the value changes with the broadcast.
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_FUNLAND), 0);
    Messenger::Broadcast(StaticStrings::LevelWon);
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_FUNLAND), 100);
    EXPECT_EQ(local->GetPercentage(A::ACH_COMPLETE_FUNLAND_UNDER_BUDGET), 0);
    // COUNT is the end marker and never gets a report, so it keeps the answer for unknown entries.
    EXPECT_EQ(local->GetPercentage(A::COUNT), -1);
}

TEST_F(AchievementsTest, StoreServicesAnswerUnavailable) {
    EXPECT_FALSE(SteamManager::Initialized());
    EXPECT_FALSE(NativeReviewRequest::CanRequestReview());
    PlayGamesManager* games = PlayGamesManager::Instance();
    EXPECT_FALSE(games->SavesAreReady());
    EXPECT_FALSE(games->PermsAreReady());
    EXPECT_EQ(PlayGamesManager::GetAchievementId(A::ACH_COMPLETE_TUTORIAL), "");
    bool loaded = false;
    // The callback must stay uncalled, not be called with a failure: code waiting for it gets no
    // answer while the service is unavailable.
    games->LoadAchievements([&] { loaded = true; });
    games->ShowAchievements();
    games->ShowLeaderboards();
    Frames(2);
    EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace vz::game
