/*
 * Checks how LevelLoader saves, finds, lists and reads sandbox layouts, using real files below a
 * temporary data root. A layout is addressed either by a name, which is cleaned and placed in the
 * layout folder, or by an absolute path, and the last argument of the save and read calls chooses
 * between them. The helpers build the records and level entries, and the tests then look at the
 * files themselves as well as at what the loader returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelLoader.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;

// Every test gets its own "internal://files/" under a fresh folder.
class SandboxLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { AppPaths::SetDataRoot(temp.path()); }
    // The data root outlives the test object, so without this a later test would still use this
    // test's folder.
    void TearDown() override { AppPaths::SetDataRoot({}); }

    // Put together here and not asked of the loader, so the tests also pin down where layouts are
    // stored.
    fs::path Folder() const { return AppPaths::InternalFilesFolder() / "sandboxlayouts"; }
    // Keeps the loader's order, which the comparisons below therefore check too.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& path : LevelLoader::GetSavedLayoutFileNames()) names.push_back(fs::path(path).filename().string());
        return names;
    }
    static LevelManager::Level Layout(std::string name, LevelManager::FileType type = LevelManager::FileType::JSON) {
        return LevelManager::Level(std::move(name), LevelManager::LevelCategory::Sandbox, "", "", type, "");
    }
    // The anchor and the save file give a round trip more to lose than the budget, which tells two
    // saves apart. With themeSet false the theme is still Desert but counts as not chosen.
    static LevelConfig Record(int budget, bool themeSet = true) {
        LevelConfig c;
        c.resources.budget = budget;
        c.theme = Static::Theme::Desert;
        c.themeSet = themeSet;
        c.AddAnchorAtPosition({1.0f, 2.0f}, 7);
        c.AddSaveFile("bridge");
        return c;
    }

    vz::testing::TempDir temp;
};

TEST_F(SandboxLayoutTest, SaveListReadAndOverwriteRoundTrip) {
    EXPECT_TRUE(LevelLoader::GetSavedLayoutFileNames().empty());
    // Listing before the first save finds nothing and must not create the folder.
    EXPECT_FALSE(FileSystem::Exists(Folder()));

    const LevelConfig first = Record(1000);
    const std::string path = LevelLoader::SaveLevelConfigToFile(first, "My Bridge!", false);
    EXPECT_EQ(fs::path(path), Folder() / "MyBridge.kvl");
    EXPECT_EQ(FileSystem::ReadFile(path), first.GETJsonRepresentation());
    EXPECT_TRUE(LevelLoader::SandboxLayoutExist("My Bridge!"));
    // Both spellings clean to MyBridge and so mean the same file.
    EXPECT_TRUE(LevelLoader::SandboxLayoutExist("MyBridge"));
    EXPECT_FALSE(LevelLoader::SandboxLayoutExist("Other"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"MyBridge.kvl"}));

    auto read = LevelLoader::MakeLevelConfigForSandboxLevel(Layout("My Bridge!"), false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, first);

    const LevelConfig second = Record(2000);
    EXPECT_EQ(LevelLoader::SaveLevelConfigToFile(second, "My Bridge!", false), path);
    EXPECT_EQ(Names(), (std::vector<std::string>{"MyBridge.kvl"}));
    // Nothing but the layout is left in the folder: the temporary file was renamed over it.
    EXPECT_EQ(FileSystem::List(Folder()).size(), 1u);
    read = LevelLoader::MakeLevelConfigForSandboxLevel(Layout("MyBridge"), false);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->resources.budget, 2000);
}

TEST_F(SandboxLayoutTest, NamesAreCleanedBeforeTheyBecomePaths) {
    struct Row {
        const char* name;
        const char* file;
    };
    // Letters, digits, underscores and hyphens stay, as do the UTF-8 bytes of the umlaut. Spaces,
    // dots, slashes and other signs go, so "../../etc/passwd" becomes a plain file name inside the
    // folder. The umlaut literals are split because the "c" after \xBC would be read as one more
    // hex digit.
    const Row rows[] = {
        {"My Bridge!", "MyBridge.kvl"},
        {"../../etc/passwd", "etcpasswd.kvl"},
        {"a/b\\c:d", "abcd.kvl"},
        {"under_score-hyphen", "under_score-hyphen.kvl"},
        {"Br\xC3\xBC" "cke 2", "Br\xC3\xBC" "cke2.kvl"},
        {"!!! ...", ".kvl"},
        {"", ".kvl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LevelLoader::SandboxLayoutPath(row.name), Folder() / row.file);
        EXPECT_EQ(fs::path(LevelLoader::SaveLevelConfigToFile(LevelConfig(), row.name, false)), Folder() / row.file);
    }
    // A name that cleans to nothing is the file named by the extension alone, and it is listed.
    EXPECT_TRUE(LevelLoader::SandboxLayoutExist("???"));
    auto names = Names();
    // For std::filesystem a name like ".kvl" has no extension, so a listing that relied on
    // path::extension() would miss this file.
    EXPECT_NE(std::find(names.begin(), names.end(), ".kvl"), names.end());
    EXPECT_TRUE(LevelLoader::MakeLevelConfigForSandboxLevel(Layout("?"), false).has_value());
}

TEST_F(SandboxLayoutTest, ListingTakesOnlyFilesEndingInTheExactExtension) {
    // A folder can end in the extension too, and the listing must pass over it.
    ASSERT_TRUE(FileSystem::CreateFolder(Folder() / "folder.kvl"));
    for (const char* name : {"a.KVL", "a.kvl.bak", "a.b.kvl", "b.kvl", "kvl", "notes.txt"})
        ASSERT_TRUE(FileSystem::WriteFileAtomic(Folder() / name, std::string_view("{}")));
    // The match is exact in case and needs the dot, and only the end of the name counts: "a.b.kvl"
    // is in, "a.KVL" and "kvl" are out.
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.b.kvl", "b.kvl"}));
    for (const std::string& path : LevelLoader::GetSavedLayoutFileNames()) EXPECT_TRUE(fs::path(path).is_absolute());
}

TEST_F(SandboxLayoutTest, AbsolutePathsAreUsedAsGiven) {
    // The space and the other extension must survive, since cleaning is only for names. Neither
    // parent folder exists yet, so the save has to create them.
    const fs::path target = temp.path() / "elsewhere" / "deep" / "my level.json";
    const LevelConfig record = Record(333, false);
    EXPECT_EQ(fs::path(LevelLoader::SaveLevelConfigToFile(record, target.string(), true)), target);
    EXPECT_TRUE(FileSystem::IsFile(target));
    EXPECT_FALSE(FileSystem::Exists(Folder()));

    auto read = LevelLoader::MakeLevelConfigForSandboxLevel(Layout(target.string()), true);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->resources.budget, 333);
    // A layout whose theme was never chosen reads with the sandbox theme; a chosen one is kept.
    EXPECT_EQ(read->theme, Static::Theme::Sandbox);
    LevelLoader::SaveLevelConfigToFile(Record(1, true), target.string(), true);
    EXPECT_EQ(LevelLoader::MakeLevelConfigForSandboxLevel(Layout(target.string()), true)->theme, Static::Theme::Desert);
}

TEST_F(SandboxLayoutTest, MissingAndBrokenLayoutsGiveNone) {
    LogCapture cap;
    EXPECT_FALSE(LevelLoader::MakeLevelConfigForSandboxLevel(Layout("Nowhere"), false).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not load sandbox file Nowhere while loading into sandbox mode"));

    EXPECT_FALSE(LevelLoader::MakeLevelConfigForSandboxLevel(Layout((temp.path() / "none.kvl").string()), true).has_value());

    ASSERT_TRUE(FileSystem::CreateFolder(Folder()));
    // The text stops after the colon, so the file is found but cannot be parsed, which gives a
    // different error from a missing one.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(Folder() / "Broken.kvl", std::string_view(R"({"theme":)")));
    cap.Clear();
    EXPECT_FALSE(LevelLoader::MakeLevelConfigForSandboxLevel(Layout("Broken"), false).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not read level file"));

    // Scene entries have no layout file at all.
    LevelLoader::SaveLevelConfigToFile(LevelConfig(), "Scene", false);
    // A file of that name was just saved, so only the entry's type can be the reason for getting
    // nothing.
    EXPECT_FALSE(LevelLoader::MakeLevelConfigForSandboxLevel(Layout("Scene", LevelManager::FileType::Scene), false).has_value());
}

// No name at all differs from an empty one: nullopt saves nothing, while an empty name is saved
// under the extension alone.
TEST_F(SandboxLayoutTest, NoNameOrAFailedWriteWritesNothing) {
    EXPECT_EQ(LevelLoader::SaveLevelConfigToFile(LevelConfig(), std::nullopt, false), "");
    EXPECT_FALSE(FileSystem::Exists(Folder()));

    // A folder in the way of the layout file: the save fails and leaves it alone.
    ASSERT_TRUE(FileSystem::CreateFolder(Folder() / "Blocked.kvl" / "inside"));
    LogCapture cap;
    EXPECT_EQ(LevelLoader::SaveLevelConfigToFile(LevelConfig(), "Blocked", false), "");
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not save layout"));
    EXPECT_TRUE(FileSystem::IsFolder(Folder() / "Blocked.kvl" / "inside"));
    // A folder with the layout's name does not count as a layout.
    EXPECT_FALSE(LevelLoader::SandboxLayoutExist("Blocked"));
}

}  // namespace
}  // namespace vz::game
