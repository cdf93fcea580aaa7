/*
 * Checks how the pool picks its worker count and how it reports a batch of level runs. The count
 * comes either from the VZ_JOBS variable or from the constructor argument. A batch gives back one
 * result per run, holding an exit code, the JSON text and, when the run could be judged, a parsed
 * verdict.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AppRun.h"
#include "app/lib/TrialPool.h"
#include "support/TempDir.h"

namespace vz {
namespace {

// Whole numbers are taken at both ends of the range, 1 and 64. Anything else, such as 0, 65 or the
// half-numeric "2x", falls back to 5, just as an unset variable does.
TEST(TrialPool, TheWorkerCountComesFromVzJobsWithinReason) {
    struct Case {
        const char* value;  // null: unset
        size_t workers;
    };
    const char* saved = std::getenv("VZ_JOBS");
    // Copied because setenv and unsetenv may invalidate the text getenv points to; afterwards
    // saved serves only as a was-it-set flag.
    const std::string kept = saved ? saved : "";
    for (const Case& c : std::vector<Case>{{nullptr, 5}, {"", 5}, {"1", 1}, {"3", 3}, {"64", 64}, {"0", 5},
                                           {"65", 5}, {"-2", 5}, {"2x", 5}, {"many", 5}}) {
        if (c.value) ::setenv("VZ_JOBS", c.value, 1);
        else ::unsetenv("VZ_JOBS");
        EXPECT_EQ(TrialPool::WorkersFromEnvironment(), c.workers) << (c.value ? c.value : "unset");
    }
    if (saved) ::setenv("VZ_JOBS", kept.c_str(), 1);
    else ::unsetenv("VZ_JOBS");
    EXPECT_EQ(TrialPool(0).Workers(), 1u);
}

// More runs than workers, a bad one among them: each result stands at its run's place, the bad run
// with the runner's bad-input code and no verdict, the others with the runner's verdict.
TEST(TrialPool, ResultsKeepTheOrderOfTheRunsAndABadRunGivesNoVerdict) {
    NoDisplay noDisplay;
    vz::testing::TempDir work;
    const std::string solution = std::string(VZ_SOURCE_DIR) + "/data/Solutions/Easy_001_solution.txt";
    std::vector<LevelRunner::Options> runs;
    for (const char* level : {"Easy_001", "NoSuchLevel", "Easy_001"}) {
        LevelRunner::Options o;
        o.level = level;
        o.bridge = solution;
        o.runSeconds = 30.0;
        // runs.size() is read before the push, so the folders are run0, run1 and run2 and
        // concurrent runs share no data.
        o.dataDir = (work.path() / ("run" + std::to_string(runs.size()))).string();
        runs.push_back(o);
    }
    runs[2].bridge.clear();  // no bridge: the car falls
    const std::vector<LevelRunner::Result> results = TrialPool(2).RunAll(runs);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].exitCode, 0);
    ASSERT_TRUE(results[0].verdict);
    EXPECT_EQ(results[0].verdict->result, "won");
    EXPECT_EQ(results[0].verdict->ToJson(), results[0].json);
    EXPECT_EQ(results[1].exitCode, 2);
    EXPECT_FALSE(results[1].verdict);
    // A lost run exits with 1 and still carries a verdict, unlike bad input, which exits with 2.
    EXPECT_EQ(results[2].exitCode, 1);
    ASSERT_TRUE(results[2].verdict);
    EXPECT_EQ(results[2].verdict->result, "failed");
    EXPECT_FALSE(game::RunVerdict::FromJson("not a verdict"));
    EXPECT_FALSE(game::RunVerdict::FromJson(R"({"level": "Easy_001"})"));
}

}  // namespace
}  // namespace vz
