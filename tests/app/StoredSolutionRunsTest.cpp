#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AppRun.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// The main-menu level plays its bridge behind the menu over and over; its run is never judged.
bool IsPlayable(const std::string& level) { return level != "Intro_001"; }

std::vector<std::string> ShippedSolutions() {
    std::vector<std::string> levels;
    const fs::path folder = fs::path(VZ_SOURCE_DIR) / "data" / "Solutions";
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const std::string suffix = "_solution.txt";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string level = name.substr(0, name.size() - suffix.size());
        if (IsPlayable(level)) levels.push_back(level);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

class StoredSolutionRun : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { AppPaths::SetDataRoot({}); }
};

// The executable itself, as a player's machine runs it: every shipped level's stored bridge wins
// under budget with nothing broken and a stress margin, in a fresh data folder, and wins the same
// way when it is the player's own saved bridge.
TEST_P(StoredSolutionRun, TheRunnerWinsTheLevelWithItsStoredSolution) {
    const std::string level = GetParam();
    testing::TempDir data;
    const fs::path solution = fs::path(VZ_SOURCE_DIR) / "data" / "Solutions" / (level + "_solution.txt");
    const fs::path verdictFile = data.path() / "verdict.json";
    const int code = RunApp({"--headless", "--data-dir", (data.path() / "home").string(), "--level", level, "--bridge",
                             solution.string(), "--verdict", verdictFile.string()});
    EXPECT_EQ(code, 0);
    const auto text = FileSystem::ReadFile(verdictFile, 1 << 20);
    ASSERT_TRUE(text.has_value());
    const nlohmann::json verdict = nlohmann::json::parse(*text);
    EXPECT_EQ(verdict["result"], "won");
    EXPECT_EQ(verdict["completionState"], 3);
    EXPECT_LE(verdict["highestStressPercent"].get<double>(), 90.0);
    EXPECT_TRUE(verdict["piecesBroken"].empty());
    // A win is every event of the run's level done, and the report says so even when the win's
    // frame already brought in the next level.
    EXPECT_GT(verdict["events"].get<int>(), 0);
    EXPECT_EQ(verdict["eventsCompleted"].size(), verdict["events"].get<size_t>());
    const int budget = verdict["budget"].get<int>();
    if (budget > 0) {
        EXPECT_LE(verdict["budgetUsed"].get<int>(), budget);
    }

    // The same bridge kept as the player's autosave, which a campaign level loads by itself on
    // entry (a tutorial never does), plays exactly the same run.
    if (level.starts_with("Tutorial_")) return;
    const fs::path home = data.path() / "player";
    ASSERT_TRUE(FileSystem::CreateFolder(home / "savefiles" / level));
    ASSERT_TRUE(FileSystem::WriteFileAtomic(home / "savefiles" / level / "AUTOSAVE",
                                            FileSystem::ReadFile(solution, 1 << 20).value_or("")));
    const fs::path autosaveVerdict = data.path() / "autosave.json";
    RunApp({"--headless", "--data-dir", home.string(), "--level", level, "--verdict", autosaveVerdict.string()});
    EXPECT_EQ(FileSystem::ReadFile(autosaveVerdict, 1 << 20).value_or("none"), *text);
}

// The main menu's demonstration starts its car over and over on the same bridge: five minutes of it
// (some two dozen crossings) leave the bridge standing, with the margin of a single crossing.
TEST(MainMenuDemonstration, TheBridgeStandsThroughFiveMinutesOfCrossings) {
    testing::TempDir data;
    const fs::path solution = fs::path(VZ_SOURCE_DIR) / "data" / "Solutions" / "Intro_001_solution.txt";
    const fs::path verdictFile = data.path() / "verdict.json";
    RunApp({"--headless", "--data-dir", (data.path() / "home").string(), "--level", "Intro_001", "--bridge",
            solution.string(), "--run-seconds", "300", "--verdict", verdictFile.string()});
    AppPaths::SetDataRoot({});
    const auto text = FileSystem::ReadFile(verdictFile, 1 << 20);
    ASSERT_TRUE(text.has_value());
    const nlohmann::json verdict = nlohmann::json::parse(*text);
    EXPECT_EQ(verdict["result"], "timeout") << "never judged";
    EXPECT_GE(verdict["seconds"].get<double>(), 299.0);
    EXPECT_TRUE(verdict["piecesBroken"].empty()) << verdict.dump();
    EXPECT_LE(verdict["highestStressPercent"].get<double>(), 90.0);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredSolutionRun, ::testing::ValuesIn(ShippedSolutions()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace vz
