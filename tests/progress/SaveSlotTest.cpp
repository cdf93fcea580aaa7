/*
 * Exercises save slots as real files in a temporary data folder: which path a level name leads to,
 * which files count as a level's slots, and what survives a write, rename or delete. Most tests
 * plant files with Put or save a Bridge of known size, then ask the manager's static functions
 * about them. Loaded bridges are compared by record count. The later tests cover the text inside a
 * save and the read-only solutions, which come from the resource folder instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/codec/Base64.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/UserProgressManager.h"
#include "support/DataFolderFixture.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Record = UserProgressManager::ObjectSaveParameters;
using UPM = UserProgressManager;

class SaveSlots : public vz::testing::DataFolderTest {
protected:
    // Ends with a slash, so the tests can append "L/0" directly. It is asked anew on each call and
    // so follows a data root that a test changes midway.
    std::string Root() const { return UPM::SaveRoot(); }
    // Creates the missing level folders first. Tests that keep the default text look only at names
    // and paths, never at the content.
    void Put(const std::string& relative, std::string_view text = "x") {
        fs::path path = Root() + relative;
        fs::create_directories(path.parent_path());
        vz::testing::WriteFile(path, text);
    }
    // Cuts off the root by length without comparing it, so each path must really start with
    // `root`. Sorting makes the comparison independent of the order in which the folder is listed.
    static std::vector<std::string> Names(std::vector<std::string> paths, const std::string& root) {
        for (std::string& p : paths) p = p.substr(root.size());
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // Records are numbered from 1 and stand 1.5 apart: Bridge(3) has x positions 0, 1.5 and 3, all
    // at height 2. The tests recognise a bridge by this count after loading it.
    std::vector<Record> Bridge(int anchors) {
        std::vector<Record> records;
        for (int i = 0; i < anchors; ++i) records.push_back(Record(i + 1, 0, 0, {i * 1.5f, 2.0f}, 0));
        return records;
    }

};

TEST_F(SaveSlots, PathsAreJoinedUnderTheDataFolder) {
    std::string data = temp.str();
    EXPECT_EQ(UPM::GetAutoSaveSlotForLevelName("Easy_001"), data + "/savefiles/Easy_001/AUTOSAVE");
    EXPECT_EQ(UPM::GetBudgetAutoSaveSlotForLevelName("123456"), data + "/savefiles/123456/BUDGET");
    EXPECT_EQ(UPM::GetNextSaveFileNameForLevelName("Easy_001"), data + "/savefiles/Easy_001/0");

    // A folder name that is not one plain segment reaches no slot at all.
    LogCapture cap;
    // Covers the empty name, both dot names and both kinds of slash. Each must be refused by path
    // building, saving and listing alike.
    for (const char* bad : {"", ".", "..", "../prefs", "a/b", "a\\b"}) {
        EXPECT_EQ(UPM::GetAutoSaveSlotForLevelName(bad), "") << bad;
        // An empty string is the refusal, so callers have to check for it before using the result
        // as a path.
        EXPECT_EQ(UPM::GetNextSaveFileNameForLevelName(bad), "") << bad;
        EXPECT_FALSE(UPM::SaveCampaignLevelProgress(Bridge(1), bad, "n")) << bad;
        EXPECT_TRUE(UPM::ExistingSaveFilesForLevelName(bad).empty()) << bad;
    }
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "not one plain folder name"));
    // Joined unchecked, "../prefs" would have climbed out of savefiles and created this folder
    // beside it.
    EXPECT_FALSE(FileSystem::Exists(temp.path() / "prefs"));
}

TEST_F(SaveSlots, ANewSaveTakesTheLowestFreeNumber) {
    for (const char* name : {"L/0", "L/1", "L/3", "L/AUTOSAVE", "Other/2"}) Put(name);
    // In L the numbers 0, 1 and 3 are taken, so the gap at 2 wins over 4. AUTOSAVE is no number,
    // and Other/2 lies in a different folder and does not block the 2 here.
    EXPECT_EQ(UPM::GetNextSaveFileNameForLevelName("L"), Root() + "L/2");
    ASSERT_TRUE(UPM::SaveCampaignLevelProgress(Bridge(2), "L", "second"));
    // The save filled the gap, so 0 to 3 are now taken and the next number is 4.
    EXPECT_EQ(UPM::GetNextSaveFileNameForLevelName("L"), Root() + "L/4");
    EXPECT_EQ(UPM::GetDisplayNameForCloudSaveFile(Root() + "L/2"), "second");
    EXPECT_EQ(UserProgressManager::Instance()->LoadLevelProgressFromFile(Root() + "L/2").size(), 2u);
}

TEST_F(SaveSlots, BelongingNumberedAndAutomaticSlots) {
    for (const char* name : {"L/0", "L/AUTOSAVE", "L/1.png", "M/BUDGET", "M/0", "A/B/5", "XAUTOSAVE/0", "L2/0"})
        Put(name);
    struct Case {
        const char* level;
        std::vector<std::string> numbered;
        bool autosave;
        bool budget;
    };
    const Case cases[] = {
        {"L", {"L/0"}, true, false},
        {"M", {"M/0"}, false, true},
        // Two folders deep: the file belongs to both levels.
        {"A", {"A/B/5"}, false, false},
        {"B", {"A/B/5"}, false, false},
        // A folder named with a marker shows no numbered slots; names never match by prefix.
        {"XAUTOSAVE", {}, true, false},
        {"L2", {"L2/0"}, false, false},
        {"Nope", {}, false, false},
    };
    for (const Case& c : cases) {
        // The .png beside L/0 must not show up here, nor may the AUTOSAVE and BUDGET files, which
        // have their own questions below.
        EXPECT_EQ(Names(UPM::ExistingSaveFilesForLevelName(c.level), Root()), c.numbered) << c.level;
        EXPECT_EQ(UPM::HasAutoSaveFileForLevelName(c.level), c.autosave) << c.level;
        EXPECT_EQ(UPM::HasBudgetAutoSaveFileForLevelName(c.level), c.budget) << c.level;
    }
    // All eight planted files are counted, L/1.png too: this listing does not filter the way the
    // listing by level does.
    EXPECT_EQ(UPM::GetExistingCloudSaveFiles().size(), 8u);
}

TEST_F(SaveSlots, TestsLookOnlyBelowTheSaveRoot) {
    // A data folder whose own path holds a marker or a level's name changes nothing.
    vz::testing::TempDir other;
    // The path above the save root contains "AUTOSAVE", ".png" and a folder "L". A search over the
    // full path would therefore give K an autosave, hand K/0 to level L, or drop every file as a
    // picture.
    fs::path data = other.path() / "AUTOSAVE.png" / "L";
    // Has to come before the first Put, which writes below whatever root is set at that moment.
    AppPaths::SetDataRoot(data);
    Put("L/0");
    Put("K/0");
    EXPECT_EQ(UPM::ExistingSaveFilesForLevelName("L").size(), 1u);
    EXPECT_FALSE(UPM::HasAutoSaveFileForLevelName("K"));
    EXPECT_FALSE(UPM::SaveFileNameBelongsToLevelName(Root() + "K/0", "L"));
    // The folder name matches, but the path does not start at the save root, so it belongs to no
    // level.
    EXPECT_FALSE(UPM::SaveFileNameBelongsToLevelName("/elsewhere/L/0", "L"));
}

TEST_F(SaveSlots, WritesRenamesDeletesAndFileFacts) {
    std::string autosave = UPM::GetAutoSaveSlotForLevelName("L");
    ASSERT_TRUE(UPM::SaveCampaignLevelProgressToFullFilePath(Bridge(3), autosave, "auto"));
    EXPECT_TRUE(UPM::HasAutoSaveFileForLevelName("L"));
    EXPECT_GT(UPM::GetTimeStampForCloudSaveFile(autosave), 1600000000);
    EXPECT_EQ(UPM::GetFileSizeForCloudSaveFile(autosave), static_cast<int32_t>(fs::file_size(autosave)));
    // A missing file gives zero or less, which callers can tell from the positive time of an
    // existing one.
    EXPECT_LE(UPM::GetTimeStampForCloudSaveFile(Root() + "L/none"), 0);

    UPM::SetDisplayNameForCloudSaveFile(autosave, "re\"named");
    // The quote is dropped, not escaped: re"named is stored as renamed.
    EXPECT_EQ(UPM::GetDisplayNameForCloudSaveFile(autosave), "renamed");
    // Renaming rewrites the slot's content, so the three records have to come through it
    // unchanged.
    EXPECT_EQ(UserProgressManager::Instance()->LoadLevelProgressFromFile(autosave).size(), 3u);

    // Slot writes leave no temporary file anywhere below the data folder.
    for (const auto& entry : fs::recursive_directory_iterator(temp.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos) << entry.path();

    // Empty and missing files read as nothing; deleting a missing one is only logged.
    Put("L/0", "");
    EXPECT_EQ(UPM::GetDisplayNameForCloudSaveFile(Root() + "L/0"), "");
    EXPECT_TRUE(UserProgressManager::Instance()->LoadLevelProgressFromFile(Root() + "L/9").empty());
    UPM::SetDisplayNameForCloudSaveFile(Root() + "L/0", "x");
    // A rename must not turn an empty file into a save that has a name but no bridge.
    EXPECT_EQ(fs::file_size(Root() + "L/0"), 0u);
    // A damaged slot is never emptied by a rename.
    Put("L/1", "garbage!");
    LogCapture cap;
    UPM::SetDisplayNameForCloudSaveFile(Root() + "L/1", "x");
    EXPECT_EQ(*FileSystem::ReadFile(Root() + "L/1"), "garbage!");

    UPM::DeleteSaveFile(autosave);
    EXPECT_FALSE(UPM::HasAutoSaveFileForLevelName("L"));
    // The second delete finds nothing; it must return normally and leave the error checked below.
    UPM::DeleteSaveFile(autosave);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Couldn't find file while attempting delete: " + autosave));
}

TEST_F(SaveSlots, HydraulicsTextAndDisplayNameOfStringsAndFiles) {
    const std::string hc = R"({"pairs":[{"eventGroup":1,"segmentId":7}]})";
    std::string save = UPM::MakeSaveFileWithObjects(Bridge(1), "named", hc);
    // The flag says what form the text has: false for an encoded save, true for JSON that is
    // already decoded, as in the next call. Both must give back the hydraulics text character for
    // character.
    EXPECT_EQ(UPM::GetHydraulicControllerSaveStringFromEncodedString(save, false), hc);
    EXPECT_EQ(UPM::GetHydraulicControllerSaveStringFromEncodedString(UPM::GetJSONFromSaveFileString(save), true), hc);
    EXPECT_EQ(UPM::GetDisplayStringFromSaveFile(save), "named");
    // The rename works on text alone and returns a new save; `save` itself keeps "named" and is
    // written to a file below.
    EXPECT_EQ(UPM::GetDisplayStringFromSaveFile(UPM::UpdateDisplayNameOnSaveFile("other", save)), "other");
    ASSERT_TRUE(UPM::WriteEncodedSaveFileToFullFilePath(save, Root() + "L/0"));
    EXPECT_EQ(UPM::GetHydraulicControllerSaveStringForProgressFile(Root() + "L/0"), hc);
    // Without a level there are no exclusions to save.
    EXPECT_EQ(UPM::GetHydraulicControllerSaveStringFromEncodedString(UPM::SaveCampaignToString(Bridge(1), "n"), false), "");
}

TEST_F(SaveSlots, StoredSolutionsArePlainBase64Resources) {
    vz::testing::TempDir resources;
    AppPaths::SetResourceRoot(resources.path());
    const std::string json = BridgeSaveCodec::MakeSaveJson(Bridge(4), "solution", "");
    fs::create_directories(resources.path() / "Solutions");
    vz::testing::WriteFile(resources.path() / "Solutions" / "Easy_001_solution.txt",
                           Base64::Encode(std::string_view(json)));
    // The name is given without ".txt", while the file on disk has it.
    auto& records = UserProgressManager::Instance()->LoadLevelProgressFromResource("Solutions/Easy_001_solution");
    EXPECT_EQ(records.size(), 4u);
    LogCapture cap;
    // A missing file, a path that climbs out, an absolute path and an empty name: each gives no
    // records and one error, hence the four counted below.
    for (const char* name : {"Solutions/Missing", "../outside", "/etc/passwd", ""}) {
        EXPECT_TRUE(UserProgressManager::Instance()->LoadLevelProgressFromResource(name).empty()) << name;
    }
    EXPECT_EQ(cap.Count(LogLevel::Error), 4u);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Couldn't load solution resource"));
    // The resource root is a static setting that outlasts this test, so it is reset before later
    // tests could look in this temporary folder.
    AppPaths::SetResourceRoot({});
}

}  // namespace
}  // namespace vz::game
