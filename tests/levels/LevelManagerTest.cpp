/*
 * Checks the level catalogue and the rules built on it: lookup, display titles, stepping to the
 * next level, locks, completion counts and the modifiers a world allows. The tests share one
 * pattern. They write completion states straight into a recording store, make a level current
 * through the manager where the rule depends on it, and then ask the manager. Answers are expected
 * to follow the store at once, so a state written or forgotten between two queries changes the
 * second one. Expected values are literal level names and counts, so adding, moving or renaming a
 * catalogue entry means updating the tables here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/Log.h"
#include "levels/LevelManager.h"
#include "levels/RecordingProgress.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using testing::RecordingProgress;
using Category = LevelManager::LevelCategory;
using State = LevelManager::CompletionState;

// Fixture that pairs the manager singleton with a fresh progress store. The store is a member with
// an initialiser, so it already exists when SetUp fetches the manager, and it lives until after
// TearDown.
class LevelManagerTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = LevelManager::Instance();
    }

    // Writes to the store directly instead of going through the manager, so the manager's own
    // recording path stays out of the setup. The names come from the manager, which means SetUp
    // must have run. A level that already has a state is overwritten, even by a lower one.
    void CompleteWorld(Category category, State state) {
        for (const std::string& name : manager->GetLevelNamesForWorld(category)) progress->Complete(name, state);
    }
    // Covers the seven worlds that gate the secret world. Tutorial, Area51, Sandbox and Other are
    // left out on purpose: tests rely on the secret world opening without them.
    void CompleteRegularWorlds(State state) {
        for (Category c : {Category::Alpine, Category::Desert, Category::Snow, Category::Ancient, Category::Funland,
                           Category::Zen, Category::Tropical})
            CompleteWorld(c, state);
    }
    void MakeCurrent(const std::string& name) {
        int id = manager->IdForLevelName(name);
        // A failed ASSERT returns from this helper only, not from the calling test. The test would
        // then go on with whatever level was current before.
        ASSERT_GE(id, 0) << name;
        manager->LoadLevelById(id);
    }
    // Turns a null next level into "none", so tables can hold the missing case as a plain string
    // next to real names.
    std::string NextName() {
        const LevelManager::Level* next = manager->GetNextLevel();
        return next ? next->levelName : "none";
    }

    std::unique_ptr<RecordingProgress> progress = std::make_unique<RecordingProgress>();
    LevelManager* manager = nullptr;
};

TEST_F(LevelManagerTest, CatalogueHoldsEveryWorldInCampaignOrder) {
    // The total is 6 tutorial levels, 7 worlds of 15, 10 in Area51, 1 sandbox and 3 others: 6 +
    // 105 + 10 + 1 + 3 = 125.
    ASSERT_EQ(manager->GetLevelsCount(), 125);

    struct Row {
        Category category;
        int count;
        const char* first;
        const char* last;
    };
    const Row rows[] = {
        {Category::Tutorial, 6, "Tutorial_01", "Tutorial_07"},
        {Category::Alpine, 15, "Easy_001", "115easyelevator_B"},
        {Category::Desert, 15, "Easy_006", "215OffAndOn"},
        {Category::Snow, 15, "LoopBack4", "315HighLow"},
        {Category::Ancient, 15, "Medium_007_MonsterTruckJump", "415UpsAndDowns"},
        {Category::Funland, 15, "DoubleDouble", "CollisionCourse"},
        {Category::Zen, 15, "601CantWait", "52m"},
        {Category::Tropical, 15, "701TrapDoors", "613TheTwoTowers"},
        {Category::Area51, 10, "801Raiders", "810CircleMaze"},
        {Category::Sandbox, 1, "Sandbox", "Sandbox"},
        {Category::Other, 3, "Intro_001", "kelvatwitch"},
        {Category::Count, 0, "", ""},
    };
    // Starting at -1 forces the first world to begin at index 0, because each row expects its
    // first index to be the previous last plus one.
    int previousLast = -1;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.category));
        auto names = manager->GetLevelNamesForWorld(row.category);
        ASSERT_EQ(manager->GetLevelsCountForCategory(row.category), row.count);
        ASSERT_EQ(static_cast<int>(names.size()), row.count);
        // Count holds no levels, and calling front() or back() on an empty list is undefined, so
        // the row stops after the size checks.
        if (row.count == 0) continue;
        EXPECT_EQ(names.front(), row.first);
        EXPECT_EQ(names.back(), row.last);
        // Each world is one contiguous run that follows the one before.
        int first = manager->IdForLevelName(row.first);
        EXPECT_EQ(first, previousLast + 1);
        previousLast = manager->IdForLevelName(row.last);
        // Together with the adjacency check this leaves no gap or overlap. Alpine runs from 6 to
        // 20, and 20 - 6 + 1 = 15.
        EXPECT_EQ(previousLast - first + 1, row.count);
    }

    std::set<std::string> unique;
    int scenes = 0, files = 0;
    for (const auto& level : manager->GetLevels()) {
        // Names serve as lookup keys, so a duplicate would hide one level behind another. The set
        // ends up smaller than 125 if two entries share a name.
        unique.insert(level.levelName);
        scenes += level.fileType == LevelManager::FileType::Scene;
        files += level.fileType == LevelManager::FileType::JSON;
        EXPECT_TRUE(level.author.empty());
    }
    EXPECT_EQ(unique.size(), 125u);
    EXPECT_EQ(scenes, 38);
    EXPECT_EQ(files, 87);

    // The four totals cover different ranges. 121 matches tutorial, regular and secret levels (6 +
    // 105 + 10), 115 is that without the tutorial, and the campaign figures stay at 105 because
    // the secret world is still locked in an empty store.
    EXPECT_EQ(manager->GetPlaybleLevels().size(), 121u);
    EXPECT_EQ(manager->PlaybleLevelsCount(), 115);
    EXPECT_EQ(manager->GetCampaignLevels().size(), 105u);
    EXPECT_EQ(manager->PlaybleCampaignLevelsCount(true), 105);
}

TEST_F(LevelManagerTest, LookupsAreExactAndBounded) {
    // Indices are zero-based and the six tutorial levels take 0 to 5, so the first Alpine level is
    // 6. Matching is case sensitive, and an unknown or empty name gives -1.
    EXPECT_EQ(manager->IdForLevelName("Easy_001"), 6);
    EXPECT_EQ(manager->IdForLevelName("easy_001"), -1);
    EXPECT_EQ(manager->IdForLevelName(""), -1);
    EXPECT_EQ(manager->GetLevelByName("Nope"), nullptr);
    EXPECT_EQ(manager->LevelForId(-1), nullptr);
    // 125 is one past the last valid index, 124, so this pins the upper bound exactly.
    EXPECT_EQ(manager->LevelForId(125), nullptr);
    ASSERT_NE(manager->LevelForId(124), nullptr);
    EXPECT_EQ(manager->LevelForId(124)->levelName, "kelvatwitch");

    const LevelManager::Level* tutorial = manager->GetLevelByName("Tutorial_03");
    ASSERT_NE(tutorial, nullptr);
    // Compares a whole Level value, so a change in any field that its equality covers shows up
    // here, not just a changed name.
    EXPECT_EQ(*tutorial, LevelManager::Level("Tutorial_03", Category::Tutorial, "Truss Bridge",
                                             "Tutorial with lots of Wood", LevelManager::FileType::Scene, ""));
    EXPECT_EQ(manager->GetLevelByName("Sandbox")->description, "Sandbox");
    EXPECT_EQ(manager->GetLevelByName("Intro_001")->description, "Intro");
    EXPECT_EQ(manager->GetLevelByName("701TrapDoors")->description, "");

    // Belonging to the campaign is wider than the list of campaign levels: tutorial and secret
    // levels count here even while the secret world is locked. Sandbox and Other do not, and an
    // unknown name is simply false.
    EXPECT_TRUE(manager->LevelNameBelongsToCampaign("Tutorial_01"));
    EXPECT_TRUE(manager->LevelNameBelongsToCampaign("810CircleMaze"));
    EXPECT_FALSE(manager->LevelNameBelongsToCampaign("Sandbox"));
    EXPECT_FALSE(manager->LevelNameBelongsToCampaign("Intro_001"));
    EXPECT_FALSE(manager->LevelNameBelongsToCampaign("Unknown"));
}

// The number after the dash is the position inside the world, not digits taken from the name:
// "410Schedule" is the 13th Desert level and so 2-13, and "Tutorial_07" is the sixth tutorial and
// so 0-6. Worlds up to Zen put their title on a line of its own, while later ones show only the
// level part. Prefixes are not unique, since Tutorial, Sandbox and Other share world number 0.
TEST_F(LevelManagerTest, PrefixesAndDisplayStringsAcrossEveryCategory) {
    struct Row {
        const char* name;
        const char* prefix;
        const char* withPrefix;
        const char* withoutPrefix;
    };
    const Row rows[] = {
        {"Tutorial_01", "0-1", "Tutorial\n0-1: Basics", "Tutorial\nBasics"},
        {"Tutorial_07", "0-6", "Tutorial\n0-6: Jump", "Tutorial\nJump"},
        {"Easy_001", "1-1", "Alpine Meadows\n1-1: 8m Simple Bridge", "Alpine Meadows\n8m Simple Bridge"},
        {"115easyelevator_B", "1-15", "Alpine Meadows\n1-15: Easy Elevator", "Alpine Meadows\nEasy Elevator"},
        {"410Schedule", "2-13", "Desert Winds\n2-13: Schedule", "Desert Winds\nSchedule"},
        {"LoopBack4", "3-1", "Snow Drift\n3-1: Loop Back", "Snow Drift\nLoop Back"},
        {"Medium_007_MonsterTruckJump", "4-1", "Ancient Ruins\n4-1: Balloon Jump", "Ancient Ruins\nBalloon Jump"},
        {"CollisionCourse", "5-15", "Fun Land\n5-15: Collision Course", "Fun Land\nCollision Course"},
        {"52m", "6-15", "Zen Gardens\n6-15: 52m Bridge", "Zen Gardens\n52m Bridge"},
        {"701TrapDoors", "7-1", "7-1: Trap Doors", "Trap Doors"},
        {"613TheTwoTowers", "7-15", "7-15: The Two Towers", "The Two Towers"},
        {"801Raiders", "8-1", "8-1: Raiders of the Lost Bridge", "Raiders of the Lost Bridge"},
        {"810CircleMaze", "8-10", "8-10: Circle Maze", "Circle Maze"},
        {"Sandbox", "0-1", "0-1: ", ""},
        {"Intro_001", "0-1", "0-1: Display Name", "Display Name"},
        {"TrailerTunnelLevel", "0-2", "0-2: x", "x"},
        {"kelvatwitch", "0-3", "0-3: ", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LevelManager::Level* level = manager->GetLevelByName(row.name);
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(manager->PrefixForLevel(*level), row.prefix);
        EXPECT_EQ(manager->GetPrefixForLevel(*level), std::string(row.prefix) + ": ");
        // The display string takes no level argument and reads the current one, so the level has
        // to be loaded before the next two checks.
        MakeCurrent(row.name);
        EXPECT_EQ(manager->GetCurrentLevelDisplayString(true), row.withPrefix);
        EXPECT_EQ(manager->GetCurrentLevelDisplayString(false), row.withoutPrefix);
    }

    // Values that name no world fall back to 0, the same number that the tutorial and sandbox
    // prefixes carry.
    EXPECT_EQ(LevelManager::WorldNumberForCategory(Category::Count), 0);
    EXPECT_EQ(LevelManager::WorldNumberForCategory(static_cast<Category>(-3)), 0);
    EXPECT_EQ(LevelManager::WorldNumberForCategory(static_cast<Category>(11)), 0);
}

TEST_F(LevelManagerTest, WithoutACurrentLevelNamesAndTitlesAreEmptyAndLogged) {
    // The capture has to exist before the queries, because the exact error count below covers all
    // five of them.
    LogCapture cap;
    EXPECT_EQ(manager->CurrentActiveLevel(), nullptr);
    EXPECT_EQ(manager->CurrentLevelName(), "");
    EXPECT_EQ(manager->GetCurrentLevelDisplayString(true), "");
    EXPECT_FALSE(manager->FileTypeForCurrentLevel().has_value());
    EXPECT_FALSE(manager->CurrentLevelIsOther());
    // Two errors over five queries: having no current level is reported by some of them, while the
    // others just return an empty answer.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Level null!"));
    // A level outside the catalogue counts as index -1: its next entry is the first one.
    EXPECT_EQ(NextName(), "Tutorial_01");
}

// Pairs each world's edge with its successor in both lock states. The secret lock applies inside
// the secret world too, so "809catapult" has no next level while it is closed. "810CircleMaze"
// stops in both cases although Sandbox follows it in the catalogue, and the levels outside the
// campaign lead nowhere.
TEST_F(LevelManagerTest, NextLevelAtEveryWorldBoundary) {
    struct Row {
        const char* current;
        const char* nextLocked;  // secret world closed
        const char* nextOpen;    // secret world open
    };
    const Row rows[] = {
        {"Tutorial_01", "Tutorial_02", "Tutorial_02"},
        {"Tutorial_07", "Easy_001", "Easy_001"},
        {"115easyelevator_B", "Easy_006", "Easy_006"},
        {"215OffAndOn", "LoopBack4", "LoopBack4"},
        {"315HighLow", "Medium_007_MonsterTruckJump", "Medium_007_MonsterTruckJump"},
        {"415UpsAndDowns", "DoubleDouble", "DoubleDouble"},
        {"CollisionCourse", "601CantWait", "601CantWait"},
        {"52m", "701TrapDoors", "701TrapDoors"},
        {"613TheTwoTowers", "none", "801Raiders"},
        {"809catapult", "none", "810CircleMaze"},
        {"810CircleMaze", "none", "none"},
        {"Sandbox", "none", "none"},
        {"TrailerTunnelLevel", "none", "none"},
        {"kelvatwitch", "none", "none"},
    };
    // The locked pass must come first. Completing the worlds writes to the store and nothing in
    // the loop takes it back, so the reverse order would run both passes with the secret world
    // open.
    for (bool open : {false, true}) {
        if (open) CompleteRegularWorlds(State::UnderBudgetNoBreak);
        // Confirms the precondition before the table is walked; otherwise a wrong lock state would
        // show up as many confusing row failures.
        ASSERT_EQ(manager->IsSecretWorldUnlocked(), open);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.current) + (open ? " open" : " locked"));
            MakeCurrent(row.current);
            EXPECT_EQ(NextName(), open ? row.nextOpen : row.nextLocked);
            EXPECT_EQ(manager->HasNextLevel(), NextName() != "none");
        }
    }
}

// These two calls go by catalogue index alone, unlike GetNextLevel. From "810CircleMaze" at 120
// they move on to "Sandbox" at 121, where GetNextLevel reports no level.
TEST_F(LevelManagerTest, NextLevelNameAndProgressIgnoreWorldRules) {
    MakeCurrent("810CircleMaze");
    EXPECT_EQ(manager->GetNextLevelName(), "Sandbox");
    manager->ProgressToNextLevel();
    EXPECT_EQ(manager->CurrentLevelName(), "Sandbox");

    MakeCurrent("Tutorial_07");
    manager->ProgressToNextLevel();
    EXPECT_EQ(manager->CurrentLevelName(), "Easy_001");

    LogCapture cap;
    // The last index, 124, has no successor. Both calls log an error, and the progress call leaves
    // the current level in place.
    MakeCurrent("kelvatwitch");
    EXPECT_EQ(manager->GetNextLevelName(), "");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "buffer overrun, next level dork"));
    manager->ProgressToNextLevel();
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "buffer overrun, dork"));
    EXPECT_EQ(manager->CurrentLevelName(), "kelvatwitch");

    // An id out of range clears the current level instead of keeping the previous one, so callers
    // must expect null after a bad load.
    manager->LoadLevelById(500);
    EXPECT_EQ(manager->CurrentActiveLevel(), nullptr);
}

// A level opens when the entry directly before it in the catalogue is completed; nothing earlier
// is asked for. "Easy_001" at index 6 opens with "Tutorial_07" at index 5 alone, even though the
// first five tutorials are untouched.
TEST_F(LevelManagerTest, EachFirstLevelWaitsForTheLastLevelBeforeIt) {
    struct Row {
        const char* level;
        const char* waitsFor;
    };
    const Row rows[] = {
        {"Tutorial_02", "Tutorial_01"},         {"Easy_001", "Tutorial_07"},
        {"Easy_006", "115easyelevator_B"},      {"LoopBack4", "215OffAndOn"},
        {"Medium_007_MonsterTruckJump", "315HighLow"}, {"DoubleDouble", "415UpsAndDowns"},
        {"601CantWait", "CollisionCourse"},     {"701TrapDoors", "52m"},
        {"801Raiders", "613TheTwoTowers"},      {"Sandbox", "810CircleMaze"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        EXPECT_FALSE(manager->IsLevelPlayable(row.level));
        progress->Complete(row.waitsFor, State::UnderBudget);
        EXPECT_TRUE(manager->IsLevelPlayable(row.level));
        // Forgetting the level returns the store to empty, so each row proves that its own
        // predecessor is enough and is not helped by an earlier row.
        progress->Forget(row.waitsFor);
    }
    // The first level is always open; a secret level's own lock is not part of this rule.
    EXPECT_TRUE(manager->IsLevelPlayable("Tutorial_01"));
    // The weakest state is enough to open the next level. It is far from enough for the secret
    // world, which shows that the two locks are separate checks.
    progress->Complete("613TheTwoTowers", State::Normal);
    EXPECT_FALSE(manager->IsSecretWorldUnlocked());
    EXPECT_TRUE(manager->IsLevelPlayable("801Raiders"));

    LogCapture cap;
    EXPECT_FALSE(manager->IsLevelPlayable("NoSuchLevel"));
    EXPECT_FALSE(manager->IsLastPlayableLevel("NoSuchLevel"));
    // Both queries answer false for an unknown name, and each is expected to leave a trace in the
    // log.
    EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "wrong id in levelisplayable"));
}

// The two ends of the catalogue answer true whatever their state. A level in between answers true
// only until it is completed, because completing it opens the one after it. "Easy_001" counts as
// last playable here although its own predecessor is not done, so this call does not test whether
// the level itself can be played.
TEST_F(LevelManagerTest, LastPlayableLevel) {
    EXPECT_TRUE(manager->IsLastPlayableLevel("Tutorial_01"));
    EXPECT_TRUE(manager->IsLastPlayableLevel("kelvatwitch"));
    EXPECT_TRUE(manager->IsLastPlayableLevel("Easy_001"));
    progress->Complete("Easy_001", State::Normal);
    EXPECT_FALSE(manager->IsLastPlayableLevel("Easy_001"));
    progress->Complete("Tutorial_01", State::Normal);
    progress->Complete("kelvatwitch", State::Normal);
    EXPECT_TRUE(manager->IsLastPlayableLevel("Tutorial_01"));
    EXPECT_TRUE(manager->IsLastPlayableLevel("kelvatwitch"));
}

TEST_F(LevelManagerTest, SecretWorldNeedsEveryRegularWorldUnbroken) {
    // The worlds are tested in order and the first failure ends the test: one question only.
    progress->questions = 0;
    EXPECT_FALSE(manager->IsSecretWorldUnlocked());
    EXPECT_EQ(progress->questions, 1);

    CompleteRegularWorlds(State::UnderBudgetNoBreak);
    // Opening the world adds its 10 levels to the 105 of the campaign. The flag on the count
    // decides whether they are included: false keeps 105 even when the world is open.
    EXPECT_TRUE(manager->IsSecretWorldUnlocked());
    EXPECT_EQ(manager->GetCampaignLevels().size(), 115u);
    EXPECT_EQ(manager->PlaybleCampaignLevelsCount(true), 115);
    EXPECT_EQ(manager->PlaybleCampaignLevelsCount(false), 105);
    MakeCurrent("613TheTwoTowers");
    EXPECT_EQ(NextName(), "801Raiders");

    // Overwrites one of the 105 records with a lower state. A single level finished with a break
    // is enough to close the world again, and the next-level answer changes without reloading the
    // current level.
    progress->Complete("707ReturnoftheBridge", State::UnderBudget);
    EXPECT_FALSE(manager->IsSecretWorldUnlocked());
    EXPECT_EQ(manager->GetCampaignLevels().size(), 105u);
    EXPECT_EQ(NextName(), "none");
}

// Exact halves go to the even neighbour: 1/8 is 12.5 and gives 12, while 3/8 is 37.5 and gives 38.
// Rounding halves up would break the 1/8 and 5/8 rows. A count of zero gives 0 rather than a
// division by zero, even with 4 completed.
TEST_F(LevelManagerTest, CompletionPercentRoundsHalvesToEven) {
    struct Row {
        int completed, count, percent;
    };
    const Row rows[] = {
        {7, 15, 47}, {3, 6, 50}, {1, 8, 12}, {3, 8, 38}, {5, 8, 62}, {7, 8, 88},
        {0, 15, 0},  {15, 15, 100}, {1, 6, 17}, {0, 0, 0}, {4, 0, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LevelManager::CompletionPercent(row.completed, row.count), row.percent)
            << row.completed << "/" << row.count;
}

TEST_F(LevelManagerTest, WorldCountsAndRatesComeFromTheStore) {
    auto alpine = manager->GetLevelNamesForWorld(Category::Alpine);
    // Mixes two states so that the counts can differ: indices 0 to 3 are under budget and 4 to 6
    // are normal. A query counts states at or above the one asked for, hence 7 for Normal and 4
    // for UnderBudget.
    for (int i = 0; i < 7; ++i) progress->Complete(alpine[static_cast<size_t>(i)], i < 4 ? State::UnderBudget : State::Normal);
    for (const char* name : {"Tutorial_01", "Tutorial_03", "Tutorial_05"}) progress->Complete(name, State::Normal);

    EXPECT_EQ(manager->GetLevelsCompletedCountForCategory(Category::Alpine, State::Normal), 7);
    EXPECT_EQ(manager->GetLevelsCompletedCountForCategory(Category::Alpine, State::UnderBudget), 4);
    // 7 of 15 is 46.7 and rounds to 47; 3 of 6 tutorials is exactly 50.
    EXPECT_EQ(manager->GetWorldCompletionRate(Category::Alpine, State::Normal), 47);
    EXPECT_EQ(manager->GetWorldCompletionRate(Category::Tutorial, State::Normal), 50);
    EXPECT_EQ(manager->GetWorldCompletionRate(Category::Count, State::Normal), 0);
    // A world without levels is not complete, so an empty category must not pass as "no level is
    // missing".
    EXPECT_FALSE(manager->HasWorldBeenCompleted(Category::Count, State::Normal));
    EXPECT_FALSE(manager->HasWorldBeenCompleted(Category::Alpine, State::Normal));
    CompleteWorld(Category::Alpine, State::Normal);
    EXPECT_TRUE(manager->HasWorldBeenCompleted(Category::Alpine, State::Normal));
    EXPECT_FALSE(manager->HasWorldBeenCompleted(Category::Alpine, State::UnderBudget));
}

TEST_F(LevelManagerTest, GameCompletionIgnoresTutorialAndSecretWorld) {
    CompleteRegularWorlds(State::UnderBudgetNoBreak);
    EXPECT_EQ(manager->CompletedLevelsCount(State::UnderBudgetNoBreak, false), 105);
    // The secret world is open here but none of its levels is done, so including it adds nothing
    // yet. Completing it below lifts the count to 105 + 10 = 115.
    EXPECT_EQ(manager->CompletedLevelsCount(State::UnderBudgetNoBreak, true), 105);
    EXPECT_TRUE(manager->HasGameBeenCompleted(State::UnderBudgetNoBreak));

    CompleteWorld(Category::Area51, State::Normal);
    EXPECT_EQ(manager->CompletedLevelsCount(State::Normal, true), 115);
    EXPECT_EQ(manager->CompletedLevelsCount(State::Normal, false), 105);

    // One missing regular level costs more than one in the count: it drops from 115 to 104, not
    // 114, because the ten secret levels go with it.
    progress->Forget("Easy_004");
    EXPECT_FALSE(manager->HasGameBeenCompleted(State::Normal));
    // The secret world stays open only while every regular world is whole; its levels then stop counting.
    EXPECT_EQ(manager->CompletedLevelsCount(State::Normal, true), 104);
}

// Each step up in the state of the whole world unlocks one more modifier: 1 allows the budget, 2
// adds materials and 3 adds unbreakable. The tutorial allows none of them, even at 3. The Area51
// row shows that permissions look only at the current level's world, since no regular world is
// complete there.
TEST_F(LevelManagerTest, ModifierPermissionsFollowTheCurrentWorld) {
    struct Row {
        const char* current;
        Category world;
        int state;  // 0: world not completed
        bool budget, materials, unbreakable;
    };
    const Row rows[] = {
        {"Easy_001", Category::Alpine, 0, false, false, false},
        {"Easy_001", Category::Alpine, 1, true, false, false},
        {"Hard_001", Category::Alpine, 2, true, true, false},
        {"115easyelevator_B", Category::Alpine, 3, true, true, true},
        {"Tutorial_01", Category::Tutorial, 3, false, false, false},
        {"Tutorial_07", Category::Tutorial, 1, false, false, false},
        {"701TrapDoors", Category::Tropical, 2, true, true, false},
        {"805turbolift", Category::Area51, 3, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.current) + " state " + std::to_string(row.state));
        // Stronger states from the previous row would otherwise stay in the store and grant
        // modifiers that this row expects to be refused.
        progress->states.clear();
        if (row.state > 0) CompleteWorld(row.world, static_cast<State>(row.state));
        MakeCurrent(row.current);
        EXPECT_EQ(manager->IsUnlimitedBudgetAllowOnCurrentLevel(), row.budget);
        EXPECT_EQ(manager->IsUnlimitedMaterialsAllowOnCurrentLevel(), row.materials);
        EXPECT_EQ(manager->IsUnbreakableAllowedOnCurrentLevel(), row.unbreakable);

        // God mode can be switched on without a permission check; the call after it takes it away
        // where the world does not allow it. Enabling it again in each row makes sure there is
        // something to take away.
        manager->EnableGodMode();
        manager->CheckIfUnbrekableModeIsAllowedInCurrentLevel();
        EXPECT_EQ(manager->IsGodModeEnabled(), row.unbreakable);
    }
}

TEST_F(LevelManagerTest, ProgressGoesThroughTheStoreEveryTime) {
    EXPECT_FALSE(manager->HasCompletedTutorial());
    manager->SetTutorialCompleted();
    ASSERT_EQ(progress->recorded.size(), 1u);
    // Finishing the tutorial is stored as completing its last level, with no separate flag. That
    // same record is what opens "Easy_001".
    EXPECT_EQ(progress->recorded[0].first, "Tutorial_07");
    EXPECT_EQ(progress->recorded[0].second, State::Normal);
    EXPECT_TRUE(manager->HasCompletedTutorial());

    manager->SetLevelCompleted("Easy_002", State::UnderBudget);
    EXPECT_TRUE(manager->HasLevelBeenCompleted("Easy_002", State::Normal));
    EXPECT_FALSE(manager->HasLevelBeenCompleted("Easy_002", State::UnderBudgetNoBreak));
    // Removes the record behind the manager's back. The answer below must change with it, so a
    // cached result in the manager would fail here.
    progress->Forget("Easy_002");
    EXPECT_FALSE(manager->HasLevelBeenCompleted("Easy_002", State::Normal));
}

// The reset drops god mode, the auto-load flag and the workshop hand-over values, but leaves the
// two unlimited modifiers on. All of them are set first so that a reset which does nothing cannot
// pass.
TEST_F(LevelManagerTest, ClearingHandOverKeepsTheModifiers) {
    manager->unlimitedBudget = true;
    manager->unlimitedMaterials = true;
    manager->EnableGodMode();
    manager->SetAutoLoadSolution(true);
    manager->SetWorkshopPublishedFileID(76561198000000000ull);
    manager->SetWorkshopPublishedSaveFile("abc");
    manager->ClearSandboxLayoutLoadingInfo();
    EXPECT_FALSE(manager->IsGodModeEnabled());
    EXPECT_FALSE(manager->IsSetToAutoLoadSolution());
    EXPECT_EQ(manager->GetWorkshopPublishedFileID(), 0u);
    EXPECT_EQ(manager->GetWorkshopPublishedSaveFile(), "");
    EXPECT_EQ(manager->GetSandboxLayoutFilePath(), "");
    EXPECT_TRUE(manager->unlimitedBudget);
    EXPECT_TRUE(manager->unlimitedMaterials);
}

}  // namespace
}  // namespace vz::game
