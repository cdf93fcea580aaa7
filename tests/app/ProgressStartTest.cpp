/*
 * Runs the app headless for two frames on a temporary data directory and checks what
 * progress.bytes holds afterwards. Each test first plants the starting state, either a broken file
 * or old preference keys, then runs the app and decodes the file it left. The planted files must
 * be in place before the run, since both live in the directory handed over as --data-dir.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppRun.h"
#include "engine/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressContainer.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz {
namespace {

using game::BridgeSaveCodec;
using game::UserProgressContainer;

// Gives nullopt when the file is missing; otherwise the text is decoded first and then parsed as
// JSON.
std::optional<UserProgressContainer> StoredRecord(const testing::TempDir& data) {
    auto text = FileSystem::ReadFile(data.path() / "progress.bytes");
    if (!text) return std::nullopt;
    return UserProgressContainer::LoadFromJSON(BridgeSaveCodec::Decode(*text));
}

class ProgressAtStart : public ::testing::Test {
protected:
    // The data root is static state that outlives a test, so it is cleared before the temporary
    // directory goes.
    void TearDown() override { AppPaths::SetDataRoot({}); }
    int Run() {
        NoDisplay noDisplay;
        return RunApp({"--headless", "--frames", "2", "--data-dir", data.str()});
    }
    testing::TempDir data;
};

TEST_F(ProgressAtStart, ACorruptFileIsMovedAsideAndAFreshRecordWritten) {
    testing::WriteFile(data.path() / "progress.bytes", "this is no progress file");
    LogCapture cap;
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "progress.bytes"));
    // A missing .bad file reads as an empty optional, which compares unequal and fails here.
    EXPECT_EQ(FileSystem::ReadFile(data.path() / "progress.bytes.bad"), "this is no progress file");
    auto record = StoredRecord(data);
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->levels.empty());
}

TEST_F(ProgressAtStart, LegacyKeysWithoutAFileGiveTheMigratedRecord) {
    ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
    PlayerPrefs::SetInt("LastWorldIndex", 3);
    // The suffix picks the meaning: Easy_002_c becomes a Normal completion of Easy_002, and
    // Cable_u an unlocked Cable.
    PlayerPrefs::SetInt("Easy_002_c", 1);
    PlayerPrefs::SetInt("Cable_u", 1);
    PlayerPrefs::Close();
    EXPECT_EQ(Run(), 0);
    auto record = StoredRecord(data);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentWorldIndex, 3);
    EXPECT_TRUE(record->HasLevelBeenCompleted("Easy_002", UserProgressContainer::CompletionState::Normal));
    EXPECT_TRUE(record->HasUnlockableBeenUnlocked("Cable"));
    // The keys went with the run, so a second run keeps what the file says.
    ASSERT_TRUE(PlayerPrefs::Open(data.path() / "prefs.db"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Easy_002_c"));
    PlayerPrefs::Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(StoredRecord(data)->currentWorldIndex, 3);
}

}  // namespace
}  // namespace vz
