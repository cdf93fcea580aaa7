#include <gtest/gtest.h>

#include <string>

#include "AppRun.h"
#include "engine/Log.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

// Quitting a campaign level asks first: Escape stays in the level, Return saves the bridge's
// automatic slot, writes the progress and quits.
TEST(AppQuit, ACampaignLevelAsksEscapeStaysReturnSavesAndQuits) {
    testing::TempDir dir;
    NoDisplay noDisplay;
    const std::string data = (dir.path() / "data").string();
    // The description is dismissed first, then the window's close comes.
    const std::string opening = "60 keydown Escape\n61 keyup Escape\n80 quit\n";
    {
        testing::WriteFile(dir.path() / "stay.txt", opening + "100 keydown Escape\n101 keyup Escape\n");
        LogCapture log;
        ASSERT_EQ(RunApp({"--headless", "--level", "Easy_001", "--input", (dir.path() / "stay.txt").string(), "--frames",
                          "160", "--data-dir", data}),
                  0);
        EXPECT_FALSE(log.Contains("savefiles/Easy_001/AUTOSAVE"));
    }
    {
        testing::WriteFile(dir.path() / "quit.txt", opening + "100 keydown Return\n101 keyup Return\n");
        LogCapture log;
        // Far more frames than the test could wait for: only the confirmed quit ends the run.
        ASSERT_EQ(RunApp({"--headless", "--level", "Easy_001", "--input", (dir.path() / "quit.txt").string(), "--frames",
                          "100000000", "--data-dir", data}),
                  0);
        EXPECT_TRUE(log.Contains("savefiles/Easy_001/AUTOSAVE"));
        EXPECT_TRUE(log.Contains("Saving progress locally"));
    }
}

}  // namespace
}  // namespace vz
