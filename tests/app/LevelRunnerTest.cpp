/*
 * Plays the first campaign level with different bridge files and checks the verdict, its JSON line
 * and the exit code: 0 for a win, 1 for a loss or a timeout, 2 for refused input. The stored
 * solution is decoded to records, which a test may thin out before WriteBridge encodes them again.
 * The fixture's RunLevel calls the runner directly, while the tests of refusals and of the verdict
 * file go through the app's command line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "app/lib/LevelRunner.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/BridgeSaveCodec.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "world/WorldBehaviourScript.h"

namespace vz {
namespace {

using Records = std::vector<game::WorldBehaviourScript::ObjectSaveParameters>;

// The stored solution of the first campaign level, as records.
Records SolutionOfEasy001() {
    // A file that cannot be read leaves the records empty instead of failing here, so callers that
    // depend on them check for that first.
    auto text = FileSystem::ReadFile(std::string(VZ_SOURCE_DIR) + "/data/Solutions/Easy_001_solution.txt");
    Records records;
    if (text) game::BridgeSaveCodec::ReadRecords(game::BridgeSaveCodec::DecodePlainBase64(*text), records);
    return records;
}

std::string WriteBridge(const std::filesystem::path& path, const Records& records) {
    FileSystem::WriteFileAtomic(path, game::BridgeSaveCodec::Encode(game::BridgeSaveCodec::MakeSaveJson(records, "test", "")));
    return path.string();
}

class LevelRunnerTest : public ::testing::Test {
protected:
    // Each call counts up to a new data folder, data1, then data2, so progress saved by one run
    // cannot alter the next; the byte for byte comparison of two runs depends on this.
    LevelRunner::Result RunLevel(const std::string& bridge, double seconds = 60.0) {
        LevelRunner::Options o;
        o.level = "Easy_001";
        o.bridge = bridge;
        o.runSeconds = seconds;
        o.dataDir = (dir.path() / ("data" + std::to_string(++runs))).string();
        return LevelRunner::Run(o);
    }
    vz::testing::TempDir dir;
    NoDisplay noDisplay;
    int runs = 0;
};

TEST_F(LevelRunnerTest, TheStoredSolutionWinsAndTheVerdictSaysHow) {
    const Records solution = SolutionOfEasy001();
    ASSERT_FALSE(solution.empty());
    const std::string bridge = WriteBridge(dir.path() / "solution.bridge", solution);
    const LevelRunner::Result first = RunLevel(bridge);
    ASSERT_EQ(first.exitCode, 0) << first.json;
    ASSERT_TRUE(first.verdict);
    const game::RunVerdict& v = *first.verdict;
    EXPECT_EQ(v.level, "Easy_001");
    EXPECT_EQ(v.result, "won");
    EXPECT_GE(v.completionState, 1);
    EXPECT_GT(v.frames, 60);
    // Time is counted in fixed frames of a sixtieth of a second, not by the clock, so 120 frames
    // are 2 seconds on a slow machine too.
    EXPECT_NEAR(v.seconds, static_cast<double>(v.frames) / 60.0, 1e-6);
    EXPECT_GT(v.budgetUsed, 0);
    EXPECT_LE(v.budgetUsed, v.budget);
    EXPECT_GT(v.highestStressPercent, 0.0);
    EXPECT_EQ(static_cast<int>(v.eventsCompleted.size()), v.events);
    // The line is JSON with every member, in order.
    const auto json = nlohmann::ordered_json::parse(first.json);
    // The ordered JSON type keeps the keys as they stand in the text; the plain one would sort
    // them and hide a change of order.
    std::vector<std::string> keys;
    for (const auto& item : json.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"level", "result", "completionState", "seconds", "frames", "budgetUsed",
                                              "budget", "limits", "highestStressPercent", "piecesBroken",
                                              "eventsCompleted", "events"}));
    // Same inputs, same bytes.
    EXPECT_EQ(RunLevel(bridge).json, first.json);
}

TEST_F(LevelRunnerTest, ABridgeWithoutItsDeckFailsAndOneTooSlowRunsOutOfTime) {
    Records solution = SolutionOfEasy001();
    ASSERT_FALSE(solution.empty());
    // Without its roads the car drops into the water below the gap.
    Records noDeck;
    for (const auto& r : solution)
        if (r.objectType != 1) noDeck.push_back(r);
    // Guards the filter: if no record had been dropped, the run below would be testing the full
    // solution.
    ASSERT_LT(noDeck.size(), solution.size());
    const LevelRunner::Result failed = RunLevel(WriteBridge(dir.path() / "nodeck.bridge", noDeck));
    EXPECT_EQ(failed.exitCode, 1) << failed.json;
    ASSERT_TRUE(failed.verdict);
    EXPECT_EQ(failed.verdict->result, "failed");
    EXPECT_EQ(failed.verdict->completionState, 0);

    // Two seconds are not enough to reach the flag.
    const LevelRunner::Result slow = RunLevel(WriteBridge(dir.path() / "solution.bridge", solution), 2.0);
    EXPECT_EQ(slow.exitCode, 1);
    ASSERT_TRUE(slow.verdict);
    EXPECT_EQ(slow.verdict->result, "timeout");
    // The limit is exact: 2.0 seconds at 60 frames a second is 120 frames, not one more.
    EXPECT_EQ(slow.verdict->frames, 120);
}

TEST_F(LevelRunnerTest, BadInputIsRefusedWithCode2) {
    const auto garbage = dir.path() / "garbage.bridge";
    FileSystem::WriteFileAtomic(garbage, std::string_view("this is no bridge"));
    const auto empty = dir.path() / "empty.bridge";
    // A well formed save with no records in it, so the refusal is for its emptiness and not for
    // its encoding.
    WriteBridge(empty, {});
    const auto data = (dir.path() / "data").string();
    const auto verdict = dir.path() / "v.json";
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases{
        {"garbage bridge", {"--level", "Easy_001", "--bridge", garbage.string()}},
        {"bridge without records", {"--level", "Easy_001", "--bridge", empty.string()}},
        {"missing bridge", {"--level", "Easy_001", "--bridge", (dir.path() / "none").string()}},
        {"no time", {"--level", "Easy_001", "--run-seconds", "0"}},
        {"negative time", {"--level", "Easy_001", "--run-seconds", "-3"}},
        {"unknown level", {"--level", "No_Such_Level", "--verdict", verdict.string()}},
        {"bridge without level", {"--bridge", garbage.string()}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        EXPECT_EQ(RunApp(args), 2) << c.what;
    }
    // The unknown level row asked for a verdict file; a refused run must not leave one that could
    // be taken for a result.
    EXPECT_FALSE(FileSystem::IsFile(verdict));
}

TEST_F(LevelRunnerTest, TheExecutableWritesTheVerdictFileItPrints) {
    // The solution is not checked for being empty here: a bridge without records ends with code 2,
    // which the exit code check below would catch.
    const std::string bridge = WriteBridge(dir.path() / "solution.bridge", SolutionOfEasy001());
    // The out folder does not exist yet, so writing the verdict has to create it.
    const auto verdict = dir.path() / "out" / "v.json";
    ASSERT_EQ(RunApp({"--headless", "--level", "Easy_001", "--bridge", bridge, "--verdict", verdict.string(),
                      "--data-dir", (dir.path() / "d").string()}),
              0);
    auto text = FileSystem::ReadFile(verdict);
    ASSERT_TRUE(text);
    EXPECT_EQ(nlohmann::json::parse(*text)["result"], "won");
}

}  // namespace
}  // namespace vz
