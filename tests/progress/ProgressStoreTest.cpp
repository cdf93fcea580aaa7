/*
 * Checks how a progress store keeps completion states in its record, how it answers with no record
 * at all, and how one store is put in place of another. The first two tests work on a local store
 * and replace its whole record halfway through. The last one changes a static pointer shared by
 * the process, so it has to put that back before it ends.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Log.h"
#include "progress/MemoryProgressStore.h"
#include "progress/ProgressStore.h"

namespace vz::game {
namespace {

using State = UserProgressContainer::CompletionState;

TEST(MemoryProgressStore, AStoredStateNeverFallsAndTheFirstEntryDecides) {
    MemoryProgressStore store;
    EXPECT_FALSE(store.NeedsSaving());
    store.SetLevelCompleted("Easy_001", State::UnderBudget);
    // The lower state comes second on purpose: if it overwrote the first, the UnderBudget row
    // below would turn false.
    store.SetLevelCompleted("Easy_001", State::Normal);
    EXPECT_TRUE(store.NeedsSaving());

    struct Case {
        const char* level;
        State atLeast;
        bool expected;
    };
    const Case cases[] = {
        {"Easy_001", State::Normal, true},
        {"Easy_001", State::UnderBudget, true},
        {"Easy_001", State::UnderBudgetNoBreak, false},
        {"Easy_002", State::Normal, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store.HasLevelBeenCompleted(c.level, c.atLeast), c.expected)
            << c.level << " " << static_cast<int>(c.atLeast);
    // Two calls with one name must share one entry, not append a second.
    ASSERT_EQ(store.GetUserProgressContainer()->levels.size(), 1u);

    // An older file may hold one name twice: the first entry answers, and a new state raises only
    // the entries below it.
    UserProgressContainer record;
    record.levels = {{"Hard_003", State::Normal}, {"Hard_003", State::UnderBudgetNoBreak}};
    store.SetUserProgressContainer(record);
    // Index 1 would satisfy this question, but index 0 holds Normal and the search stops there.
    EXPECT_FALSE(store.HasLevelBeenCompleted("Hard_003", State::UnderBudget));
    store.SetLevelCompleted("Hard_003", State::UnderBudget);
    EXPECT_TRUE(store.HasLevelBeenCompleted("Hard_003", State::UnderBudget));
    EXPECT_FALSE(store.HasLevelBeenCompleted("Hard_003", State::UnderBudgetNoBreak));
    const auto& levels = store.GetUserProgressContainer()->levels;
    ASSERT_EQ(levels.size(), 2u);
    // Already above UnderBudget, so the call leaves it alone.
    EXPECT_EQ(levels[1].completed, State::UnderBudgetNoBreak);
}

TEST(MemoryProgressStore, WithoutARecordEveryAnswerIsNoAndLogged) {
    MemoryProgressStore store;
    store.SetHasPlayedSandboxBefore();
    EXPECT_TRUE(store.HasPlayedSandboxBefore());

    store.SetUserProgressContainer(std::nullopt);
    LogCapture cap;
    store.SetLevelCompleted("Easy_001", State::Normal);
    store.SetHasPlayedSandboxBefore();
    EXPECT_FALSE(store.HasLevelBeenCompleted("Easy_001", State::Normal));
    EXPECT_FALSE(store.HasPlayedSandboxBefore());
    // One error for each of the four calls made since the record was removed, setters included.
    EXPECT_EQ(cap.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "UserProgressContainer is null!"));
}

TEST(ProgressStore, AnInstalledStoreAnswersUntilItIsTakenAway) {
    ProgressStore& builtIn = ProgressStore::Current();
    MemoryProgressStore installed;
    ProgressStore::SetCurrent(&installed);
    EXPECT_EQ(&ProgressStore::Current(), &installed);
    // Must happen before `installed` goes out of scope, or the static pointer would be left
    // dangling.
    ProgressStore::SetCurrent(nullptr);
    EXPECT_EQ(&ProgressStore::Current(), &builtIn);
}

}  // namespace
}  // namespace vz::game
