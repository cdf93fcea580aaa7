/*
 * Holds Random to a recorded sequence, to the bounds of its ranges and to exact replay from a
 * saved state. The generator's state is shared by all callers, so each test seeds it first, and
 * the order of draws within a test decides the values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/math/Random.h"

namespace vz {

// Values computed once from the generator's definition; a change here breaks every replay.
TEST(Random, FixedSeedGivesTheRecordedSequence) {
    Random::InitState(42);
    const uint32_t raw[] = {4076870683u, 2922739962u, 1700172395u, 2620808347u};
    for (uint32_t expected : raw) EXPECT_EQ(Random::NextUInt(), expected);

    // The same seed starts the sequence over, and the integers are the raw draws modulo 100:
    // 4076870683 gives 83. The three loops below share one run, so their order matters.
    Random::InitState(42);
    const int ints[] = {83, 62, 95, 47};
    for (int expected : ints) EXPECT_EQ(Random::Range(0, 100), expected);
    const float values[] = {0.292351037f, 0.642469943f, 0.548784196f};
    for (float expected : values) EXPECT_EQ(Random::value(), expected);
    const float ranged[] = {-0.429715633f, -4.57581758f, 1.23847771f};
    for (float expected : ranged) EXPECT_EQ(Random::Range(-5.0f, 5.0f), expected);

    Random::InitState(-7);
    const int negative[] = {-408, -526, 262};
    for (int expected : negative) EXPECT_EQ(Random::Range(-1000, 1000), expected);
}

TEST(Random, IntegerRangeExcludesTheUpperBound) {
    Random::InitState(3);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The five values are -2 to 2, so both the low end and the last value below the bound turn up.
    EXPECT_EQ(seen.size(), 5u);
    // Empty and reversed ranges give the lower argument without drawing.
    Random::State before = Random::state();
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(7, 2), 7);
    EXPECT_EQ(Random::state(), before);
    // The widest range does not overflow.
    for (int i = 0; i < 100; ++i) {
        // The width here is 4294967295, which fits in 32 unsigned bits but not in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatsCoverTheClosedRange) {
    Random::InitState(9);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::Range(2.0f, 2.5f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 2.5f);
        // Unlike the integer form, a reversed float range still draws between its ends.
        float reversed = Random::Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, SavedStateReplaysAndZeroStateIsRefused) {
    Random::InitState(1234);
    Random::Range(0, 10);
    Random::State saved = Random::state();
    float a = Random::value();
    int b = Random::Range(0, 1000);
    Random::setState(saved);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);

    Random::setState(Random::State{});
    uint32_t first = Random::NextUInt();
    // The OR is zero just when both draws are, so a single zero draw would pass.
    EXPECT_NE(first | Random::NextUInt(), 0u);
}

}  // namespace vz
