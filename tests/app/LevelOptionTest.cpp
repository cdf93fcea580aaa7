/*
 * Starts the app headless with a level option and checks what comes out: the exit code, the logged
 * managers and a screenshot of the building view. Each test gives the run a temporary data folder,
 * so saved progress does not leak between tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "AppRun.h"
#include "app/lib/AppOptions.h"
#include "app/lib/AppRunner.h"
#include "engine/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz {
namespace {

std::string Fixture(const char* name) { return std::string(VZ_SOURCE_DIR) + "/tests/world/fixtures/" + name; }

TEST(AppLevel, ALevelFileOrCatalogueNameIsPlayedAndAnythingElseRefused) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    struct Case {
        std::string level;
        int code;
    };
    // Two rows are played, one by file path and one by catalogue name; the other two match neither
    // and end with code 2.
    const std::vector<Case> cases{{Fixture("no_clash.json"), 0}, {"Easy_005", 0}, {"No_Such_Level_Or_File", 2},
                                  {Fixture("missing.json"), 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(RunApp({"--headless", "--level", c.level, "--frames", "3", "--data-dir", (dir.path() / "data").string()}),
                  c.code)
            << c.level;
    }
}

TEST(AppLevel, EnteringALevelStartsTheManagersEveryFirstSceneGets) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    // The capture must exist before the run, because the names looked for below are logged while
    // the level is entered.
    LogCapture log;
    ASSERT_EQ(RunApp({"--headless", "--level", Fixture("no_clash.json"), "--frames", "2", "--data-dir",
                      (dir.path() / "data").string()}),
              0);
    EXPECT_TRUE(log.Contains("StatsManagerContainer"));
    EXPECT_TRUE(log.Contains("LocalAchievementsContainer"));
}

TEST(AppLevel, TheEditingViewOfALevelFileIsGreyAndFramed) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    const auto shot = dir.path() / "edit.png";
    ASSERT_EQ(RunApp({"--headless", "--level", Fixture("mirrored_end.json"), "--frames", "3", "--screenshot",
                      shot.string(), "--data-dir", (dir.path() / "data").string()}),
              0);
    auto bytes = FileSystem::ReadBytes(shot);
    ASSERT_TRUE(bytes);
    Texture2D image(2, 2);
    ASSERT_TRUE(image.LoadImage(*bytes));
    // The left bank fills the lower left corner; in the building view it is grey.
    Color32 bank = image.GetPixel32(60, 120);
    // Near equal channels mean grey, but black would pass that too, so red must also be above 40.
    EXPECT_NEAR(bank.r, bank.g, 4);
    EXPECT_NEAR(bank.g, bank.b, 4);
    EXPECT_GT(bank.r, 40);
}

}  // namespace
}  // namespace vz
