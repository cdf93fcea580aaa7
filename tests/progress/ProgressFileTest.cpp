/*
 * Checks how player progress is stored: the record's JSON form, loading and migrating it, and when
 * the manager writes it to disk. Changes only mark the record as pending, and the next frame or a
 * quit writes it, so tests step frames before they read the file. Loading takes one of three ways:
 * a readable file is used as it is, a missing or empty one is filled from legacy PlayerPrefs keys,
 * and a damaged one is moved aside for a fresh record. The file holds the JSON encoded by
 * BridgeSaveCodec, which the fixture's helpers read and write around the manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelManager.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UnlockablesManager.h"
#include "progress/UserProgressManager.h"
#include "support/DataFolderFixture.h"
#include "support/TestFiles.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using State = UserProgressContainer::CompletionState;
using UPM = UserProgressManager;

// Gives each test its own data folder and empty PlayerPrefs. The preferences are cleared before
// and after, because a leftover legacy key would be picked up by the next migration.
class ProgressFile : public vz::testing::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        DataFolderTest::TearDown();
        PlayerPrefs::DeleteAll();
    }
    // A manager started as the executable starts it.
    UPM* Started() {
        UPM* store = UPM::Instance();
        store->LoadProgress();
        return store;
    }
    // Gives an empty string when there is no file; that does not parse as a record, so a test
    // expecting one fails.
    static std::string FileJson() {
        auto text = FileSystem::ReadFile(UPM::ProgressFilePath());
        return text ? BridgeSaveCodec::Decode(*text) : std::string();
    }
    // Writes the text unencoded, so a test can place damaged content; a valid file has to be
    // encoded by the caller.
    static void PutFile(std::string_view text) { vz::testing::WriteFile(UPM::ProgressFilePath(), text); }
};

TEST_F(ProgressFile, TheRecordsJsonByteForByteAndBack) {
    UserProgressContainer record;
    record.hasPlayedBefore = true;
    record.currentWorldIndex = 3;
    // The quotes and the tab check the escaping. States are stored as numbers: UnderBudget appears
    // as 2 below.
    record.levels = {{"Easy_001", State::UnderBudget}, {"Tab\t\"q\"", static_cast<State>(0)}};
    record.unlocks = {{"Steel"}};
    record.lastVersionRated = -1;
    record.winsCount = 14;
    const std::string json = record.GETJsonRepresentation();
    // The comparison covers the order of the members and the lack of spaces as well, so reordering
    // fields changes the stored format and fails here.
    EXPECT_EQ(json,
              R"({"hasPlayedBefore":true,"hasPlayedSandboxBefore":false,"currentWorldIndex":3,)"
              R"("levels":[{"levelName":"Easy_001","completed":2},{"levelName":"Tab\t\"q\"","completed":0}],)"
              R"("unlocks":[{"unlockableName":"Steel"}],"lastVersionRated":-1,"winsCount":14})");
    auto back = UserProgressContainer::LoadFromJSON(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GETJsonRepresentation(), json);
    EXPECT_EQ(back->levels[1].levelName, "Tab\t\"q\"");
    EXPECT_EQ(UserProgressContainer{}.GETJsonRepresentation(),
              R"({"hasPlayedBefore":false,"hasPlayedSandboxBefore":false,"currentWorldIndex":0,"levels":[],)"
              R"("unlocks":[],"lastVersionRated":0,"winsCount":0})");
}

TEST_F(ProgressFile, ReadingTakesMembersByNameAndRefusesWrongKinds) {
    struct Case {
        const char* json;
        bool readable;
        int winsCount;
    };
    // Unknown members are skipped and missing ones keep their defaults, but a known member of the
    // wrong kind refuses the whole record. That includes null, a fraction for an integer, and
    // 4294967296, which is 2^32 and does not fit a 32-bit int.
    const Case cases[] = {
        {R"({"winsCount":5,"unknown":[1],"levels":[{"levelName":"A"}]})", true, 5},
        {R"({})", true, 0},
        {R"({"winsCount":"5"})", false, 0},
        {R"({"winsCount":5.5})", false, 0},
        {R"({"winsCount":4294967296})", false, 0},
        {R"({"levels":{"levelName":"A"}})", false, 0},
        {R"({"levels":[3]})", false, 0},
        {R"({"unlocks":[{"unlockableName":7}]})", false, 0},
        {R"({"hasPlayedBefore":1})", false, 0},
        {R"({"winsCount":null})", false, 0},
        {R"({"levels":[{"levelName":"A","completed":null}]})", false, 0},
        {R"([1,2])", false, 0},
        {R"({"winsCount":)", false, 0},
    };
    LogCapture cap;
    for (const Case& c : cases) {
        auto record = UserProgressContainer::LoadFromJSON(c.json);
        EXPECT_EQ(record.has_value(), c.readable) << c.json;
        if (record) {
            EXPECT_EQ(record->winsCount, c.winsCount) << c.json;
        }
    }
}

TEST_F(ProgressFile, StatesNeverFallAndTheRatingPrompt) {
    UPM* store = Started();
    store->SetLevelCompleted("Easy_001", State::UnderBudgetNoBreak);
    // A lower state after a higher one must be ignored, or replaying a level with a worse result
    // would lose the better one.
    store->SetLevelCompleted("Easy_001", State::UnderBudget);
    EXPECT_TRUE(store->HasLevelBeenCompleted("Easy_001", State::UnderBudgetNoBreak));
    // This query wants exactly UnderBudget, while HasLevelBeenCompleted accepts the named state or
    // a higher one. The level stands at UnderBudgetNoBreak, so the first is false and the second
    // true.
    EXPECT_FALSE(store->HasLevelBeenCompletedUnderBudget("Easy_001"));
    EXPECT_TRUE(store->HasLevelBeenCompleted("Easy_001", State::UnderBudget));
    EXPECT_TRUE(store->HasLevelBeenCompleted("Easy_001"));
    EXPECT_FALSE(store->HasLevelBeenCompleted("Nope"));

    struct Case {
        int wins;
        int rated;
        bool prompt;
    };
    // A prompt needs a win count that is a multiple of seven and not zero: 7 and 14 qualify, 6, 8
    // and 0 do not. At seven wins a last rated version of 0 or 6 still prompts, while 7 or -1 does
    // not.
    const Case cases[] = {{7, 0, true}, {6, 0, false}, {8, 0, false}, {14, 0, true}, {0, 0, false},
                          {7, -1, false}, {7, 7, false}, {7, 6, true}};
    for (const Case& c : cases) {
        store->GetUserProgressContainer()->winsCount = c.wins;
        store->SetLastVersionRated(c.rated);
        EXPECT_EQ(store->ShouldShowRatePanel(), c.prompt) << c.wins << " " << c.rated;
    }
}

TEST_F(ProgressFile, MigrationFromLegacyKeys) {
    const std::string sandboxKey(StaticStrings::PlayerPrefsPlayedSadnboxBefore);
    const std::string playedKey(StaticStrings::PlayerPrefsPlayerBefore);
    // The legacy keys must be in place before Started, because migration happens during the load.
    // The value 2 for the sandbox key still has to count as true.
    PlayerPrefs::SetInt("LastWorldIndex", 4);
    PlayerPrefs::SetInt(playedKey, 1);
    PlayerPrefs::SetInt(sandboxKey, 2);
    PlayerPrefs::SetInt("Easy_001_ub", 1);
    PlayerPrefs::SetInt("Easy_001_c", 1);  // looked at only without "_ub": kept
    PlayerPrefs::SetInt("Easy_002_c", 1);
    PlayerPrefs::SetInt("Steel_u", 1);
    PlayerPrefs::SetInt("Bogus_u", 1);
    LogCapture cap;
    UPM* store = Started();
    EXPECT_TRUE(cap.Contains("Creating progress container reading legacy properties"));
    // A reference to the manager's own record, not a copy, so the checks below see its current
    // state.
    const UserProgressContainer& record = *store->GetUserProgressContainer();
    EXPECT_EQ(record.currentWorldIndex, 4);
    EXPECT_TRUE(record.hasPlayedBefore);
    EXPECT_TRUE(record.hasPlayedSandboxBefore);
    // "Bogus_u" has the form of an unlock key but names no known unlockable, so it gives no entry
    // and its key is left alone.
    ASSERT_EQ(record.unlocks.size(), 1u);
    EXPECT_EQ(record.unlocks[0].unlockableName, "Steel");

    // The migrated record has an entry for each level outside the Other and Sandbox categories,
    // whether it was completed or not, so the count comes from the level list and not from the
    // keys.
    size_t expectedLevels = 0;
    using Category = LevelManager::LevelCategory;
    for (const auto& level : LevelManager::Instance()->GetLevels())
        if (level.levelCategory != Category::Other && level.levelCategory != Category::Sandbox) ++expectedLevels;
    ASSERT_EQ(record.levels.size(), expectedLevels);
    EXPECT_EQ(record.levels[0].levelName, LevelManager::Instance()->GetLevels()[0].levelName);
    EXPECT_EQ(store->GetUserProgressContainer()->levels.size(), expectedLevels);
    EXPECT_TRUE(store->HasLevelBeenCompletedUnderBudget("Easy_001"));
    EXPECT_TRUE(store->HasLevelBeenCompleted("Easy_002", State::Normal));
    EXPECT_FALSE(store->HasLevelBeenCompleted("Easy_003"));

    struct Key {
        std::string name;
        bool kept;
    };
    // Migration removes the keys it has taken over and leaves the ones it did not use. The key for
    // having played before is the exception: it is read and still kept.
    const Key keys[] = {{"LastWorldIndex", false}, {playedKey, true}, {sandboxKey, false}, {"Easy_001_ub", false},
                        {"Easy_001_c", true},      {"Easy_002_c", false}, {"Steel_u", false},  {"Bogus_u", true}};
    for (const Key& k : keys) EXPECT_EQ(PlayerPrefs::HasKey(k.name), k.kept) << k.name;

    // The migration marks: the first frame writes the migrated record.
    Frames(1);
    EXPECT_TRUE(store->Loaded());
    EXPECT_EQ(FileJson(), record.GETJsonRepresentation());
}

TEST_F(ProgressFile, AnEmptyOrMissingFileMigratesAlike) {
    PlayerPrefs::SetInt("Easy_002_c", 1);
    std::string fromMissing = Started()->GetUserProgressContainer()->GETJsonRepresentation();
    // Set again because the first migration removed it; without it the second record would lack
    // the completed level.
    PlayerPrefs::SetInt("Easy_002_c", 1);
    PutFile("");
    std::string fromEmpty = Started()->GetUserProgressContainer()->GETJsonRepresentation();
    EXPECT_EQ(fromEmpty, fromMissing);
    // An empty file counts as no file rather than a damaged one, so no backup is made.
    EXPECT_FALSE(FileSystem::Exists(temp.path() / "progress.bytes.bad"));
}

TEST_F(ProgressFile, ThreeChangesInAFrameGiveOneWriteInTheNext) {
    UPM* store = Started();
    // Lets the write marked by the first load happen now, so that it is not counted below.
    Frames(1);
    ASSERT_FALSE(store->HasPendingWrite());
    LogCapture cap;
    store->SetLevelCompleted("Easy_001", State::Normal);
    store->SetCurrentWorldIndex(2);
    store->SetUnlockableUnlocked("Van");
    // The three setters have logged nothing yet, which shows that they only mark the record and
    // leave the saving to the frame.
    EXPECT_EQ(cap.Count(LogLevel::Info), 0u);
    // The first frame does the write; the second shows that the mark was cleared and nothing is
    // written again.
    Frames(1);
    Frames(1);
    size_t writes = 0;
    for (const auto& line : cap.lines()) writes += line.text.find("Saving progress locally") != std::string::npos;
    EXPECT_EQ(writes, 1u);
    auto record = UserProgressContainer::LoadFromJSON(FileJson());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentWorldIndex, 2);
    EXPECT_TRUE(record->HasUnlockableBeenUnlocked("Van"));
    // The win count marks too, so a quit right after a win keeps it.
    store->IncreaseWinCount();
    EXPECT_TRUE(store->HasPendingWrite());
    // Writes the pending change at once, with no frame in between.
    store->OnApplicationQuit();
    EXPECT_EQ(UserProgressContainer::LoadFromJSON(FileJson())->winsCount, 1);
}

TEST_F(ProgressFile, AStoredFileIsReadBackAndAFailedWriteRetriesWithTheNextChange) {
    UserProgressContainer stored;
    stored.levels = {{"Easy_001", State::UnderBudgetNoBreak}};
    stored.winsCount = 3;
    PutFile(BridgeSaveCodec::Encode(stored.GETJsonRepresentation()));
    // Stays untouched: with a readable file the legacy keys are not looked at, so this one must
    // still exist after the load.
    PlayerPrefs::SetInt("Easy_002_c", 1);  // no migration when a file exists
    UPM* store = Started();
    EXPECT_EQ(store->GetUserProgressContainer()->GETJsonRepresentation(), stored.GETJsonRepresentation());
    EXPECT_TRUE(PlayerPrefs::HasKey("Easy_002_c"));
    Frames(1);
    // Loading a good file changes nothing, so it must not mark the record for writing.
    EXPECT_FALSE(store->HasPendingWrite());

    // A folder in the file's place: the write fails, is logged, and is tried with the next change.
    fs::remove(UPM::ProgressFilePath());
    // The child "x" keeps the folder from being empty, so it cannot simply be replaced by a file.
    fs::create_directories(UPM::ProgressFilePath() / "x");
    LogCapture cap;
    store->SetCurrentWorldIndex(1);
    Frames(1);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Progress not saved"));
    fs::remove_all(UPM::ProgressFilePath());
    // The new change marks the record again, and the write then carries the current state, world
    // index 2, not the failed one.
    store->SetCurrentWorldIndex(2);
    Frames(1);
    EXPECT_EQ(UserProgressContainer::LoadFromJSON(FileJson())->currentWorldIndex, 2);
}

TEST_F(ProgressFile, AnUnreadableFileIsMovedAsideAndAFreshRecordWritten) {
    UserProgressContainer good;
    good.winsCount = 9;
    // The damage goes from the outermost layer inwards: encoding, compression, JSON syntax, root
    // type, member type. Each stage of the load has to refuse its own kind and end in the same
    // recovery.
    const std::vector<std::string> damaged = {
        "not base64!",                                                  // bad Base64
        Base64::Encode(std::string_view("\x01\x02\x03\x04\x05", 5)),    // no LZF, no JSON
        BridgeSaveCodec::Encode(R"({"winsCount":)"),                    // truncated JSON
        BridgeSaveCodec::Encode(R"([1])"),                              // root no object
        BridgeSaveCodec::Encode(R"({"winsCount":"many"})"),             // member of the wrong kind
        BridgeSaveCodec::Encode(good.GETJsonRepresentation()).substr(0, 12),  // cut short
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        // Each round starts from a reset engine, and Started fetches the manager again instead of
        // reusing the last round's pointer.
        MainLoop::ResetEngine();
        // A backup from earlier is already there, so moving the damaged file aside has to replace
        // it.
        vz::testing::WriteFile(temp.path() / "progress.bytes.bad", "older backup");
        PutFile(text);
        LogCapture cap;
        UPM* store = Started();
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "progress.bytes"));
        // The backup holds the damaged text unchanged, so nothing the player had on disk is lost
        // to the fresh record.
        EXPECT_EQ(*FileSystem::ReadFile(temp.path() / "progress.bytes.bad"), text);
        ASSERT_NE(store->GetUserProgressContainer(), nullptr);
        Frames(1);
        EXPECT_TRUE(UserProgressContainer::LoadFromJSON(FileJson()).has_value());
    }
}

TEST_F(ProgressFile, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    PutFile("garbage!");
    // A folder where the backup goes makes the rename fail.
    fs::create_directories(temp.path() / "progress.bytes.bad" / "x");
    LogCapture cap;
    UPM* store = Started();
    store->SetLevelCompleted("Easy_001", State::Normal);
    // The change would normally be written in the first of these frames. With no backup made, the
    // unreadable file is the only copy, so it stays as it is and progress lives in memory only.
    Frames(2);
    EXPECT_EQ(*FileSystem::ReadFile(UPM::ProgressFilePath()), "garbage!");
    EXPECT_TRUE(store->HasLevelBeenCompleted("Easy_001", State::Normal));
}

TEST_F(ProgressFile, DeletingAllProgressRemovesFileAndSlotsKeepsThePlayedKey) {
    PlayerPrefs::SetInt(std::string(StaticStrings::PlayerPrefsPlayerBefore), 1);
    UPM* store = Started();
    store->SetUnlockableUnlocked("Steel");
    Frames(1);
    std::vector<UPM::ObjectSaveParameters> bridge(2);
    ASSERT_TRUE(UPM::SaveCampaignLevelProgress(bridge, "Easy_001", "a"));
    // The slash in the level name makes this slot unusable, and the save must report false instead
    // of writing elsewhere.
    ASSERT_TRUE(UPM::SaveCampaignLevelProgressToFullFilePath(bridge, UPM::GetAutoSaveSlotForLevelName("A/B"), "x") ==
                false);
    ASSERT_TRUE(UPM::SaveCampaignLevelProgressToFullFilePath(bridge, UPM::GetAutoSaveSlotForLevelName("Zen_003"), "b"));
    store->DeleteCampaignProgres();
    // Checked before the next frame, since that frame writes a new file.
    EXPECT_FALSE(FileSystem::Exists(UPM::ProgressFilePath()));
    EXPECT_TRUE(UPM::GetExistingCloudSaveFiles().empty());
    EXPECT_TRUE(PlayerPrefs::HasKey(std::string(StaticStrings::PlayerPrefsPlayerBefore)));
    Frames(1);
    // The deletion marks the record too, so the next frame stores an empty one, without the
    // "Steel" unlock from before.
    EXPECT_EQ(FileJson(), UserProgressContainer{}.GETJsonRepresentation());
}

TEST_F(ProgressFile, OverwritingWithJsonAndCompletingWorlds) {
    UPM* store = Started();
    LogCapture cap;
    store->OverwriteUserProgressWithJSON(R"({"winsCount":21})");
    EXPECT_EQ(store->GetUserProgressContainer()->winsCount, 21);
    EXPECT_TRUE(cap.Contains(R"(Overriting progress with {"winsCount":21})"));
    // Text that does not parse leaves the current record alone, so the win count stays at 21.
    store->OverwriteUserProgressWithJSON("no record");
    EXPECT_EQ(store->GetUserProgressContainer()->winsCount, 21);

    // Completing a world gives its levels the best state, under budget without breaks, and not
    // just a plain completion.
    store->CompleteLevels(LevelManager::LevelCategory::Zen);
    for (const std::string& name : LevelManager::Instance()->GetLevelNamesForWorld(LevelManager::LevelCategory::Zen))
        EXPECT_TRUE(store->GetUserProgressContainer()->HasLevelBeenCompletedUnderBudgetWithoutBreaks(name)) << name;
}

}  // namespace
}  // namespace vz::game
