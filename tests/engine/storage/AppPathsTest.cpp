#include "engine/storage/AppPaths.h"

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/storage/FileSystem.h"
#include "support/TempDir.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Every test starts from a known environment and leaves the real one as it found it.
class AppPathsTest : public ::testing::Test {
protected:
    // The variables that the fixture saves, unsets and restores. A test that sets one not listed
    // here would leak it into the tests after it.
    static constexpr const char* kVariables[] = {"HOME",           "XDG_DATA_HOME",   "XDG_CACHE_HOME",
                                                 "XDG_CONFIG_HOME", "XDG_DESKTOP_DIR", "VUZAZEV_DATA_DIR"};

    void SetUp() override {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied before the unsetenv, because the pointer from getenv may not survive a change
            // to the environment. No value means the variable was unset, which is kept apart from
            // set but empty.
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
            ::unsetenv(name);
        }
        AppPaths::SetDataRoot({});
        Set("HOME", home_.str());
    }

    void TearDown() override {
        AppPaths::SetDataRoot({});
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

    static void Set(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

    // Created before SetUp and removed after TearDown, so HOME names an existing folder for the
    // whole test.
    TempDir home_;
    fs::path home() const { return home_.path(); }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(AppPathsTest, XdgFoldersByDefault) {
    EXPECT_EQ(AppPaths::DataFolder(), home() / ".local/share/vuzazev");
    EXPECT_EQ(AppPaths::TemporaryFolder(), home() / ".cache/vuzazev");
    EXPECT_EQ(AppPaths::DesktopFolder(), home() / "Desktop");
    EXPECT_EQ(AppPaths::PreferencesFile(), home() / ".local/share/vuzazev/prefs.db");

    Set("XDG_DATA_HOME", "/xdg/data");
    Set("XDG_CACHE_HOME", "/xdg/cache");
    Set("XDG_DESKTOP_DIR", "/xdg/desk");
    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/xdg/data/vuzazev"));
    EXPECT_EQ(AppPaths::TemporaryFolder(), fs::path("/xdg/cache/vuzazev"));
    EXPECT_EQ(AppPaths::DesktopFolder(), fs::path("/xdg/desk"));

    // Relative XDG values are invalid and ignored.
    Set("XDG_DATA_HOME", "relative/data");
    // An empty value counts as unset. Joined as it stands, it would give "vuzazev" relative to the
    // current folder.
    Set("XDG_CACHE_HOME", "");
    Set("XDG_DESKTOP_DIR", "desk");
    EXPECT_EQ(AppPaths::DataFolder(), home() / ".local/share/vuzazev");
    EXPECT_EQ(AppPaths::TemporaryFolder(), home() / ".cache/vuzazev");
    EXPECT_EQ(AppPaths::DesktopFolder(), home() / "Desktop");
}

TEST_F(AppPathsTest, DesktopFromTheUserDirsFile) {
    struct Case {
        const char* line;
        fs::path expected;  // relative: under the home folder; empty: the home folder itself
    } cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"", fs::path("Schreibtisch")},
        {"  XDG_DESKTOP_DIR=\"/srv/desk top\"  ", fs::path("/srv/desk top")},
        {"XDG_DESKTOP_DIR=\"$HOME\"", fs::path()},
        {"# XDG_DESKTOP_DIR=\"/commented\"", fs::path("Desktop")},
        {"XDG_DESKTOP_DIR=\"`rm -rf x`\"", fs::path("Desktop")},
        {"XDG_DOCUMENTS_DIR=\"/docs\"", fs::path("Desktop")},
    };
    fs::create_directories(home() / ".config");
    // Each case overwrites the same file and expects the next call to read it again. A commented
    // line, a value with backquotes and a line for another variable give no desktop, so the
    // fallback is "Desktop" under home. "$HOME" alone is accepted and means the home folder
    // itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(FileSystem::WriteFileAtomic(home() / ".config/user-dirs.dirs",
                                                std::string("# written by xdg-user-dirs-update\n") + c.line + "\n"));
        // The empty case needs its own branch: home() / "" ends in a slash and compares unequal to
        // home().
        fs::path expected = c.expected.empty() ? home() : home() / c.expected;  // "/" keeps absolute paths
        EXPECT_EQ(AppPaths::DesktopFolder(), expected);
    }
    // XDG_CONFIG_HOME moves the file.
    TempDir config;
    ASSERT_TRUE(FileSystem::WriteFileAtomic(config.path() / "user-dirs.dirs", "XDG_DESKTOP_DIR=\"/from/config\"\n"));
    // The file under .config still holds the last case, which would give "Desktop", so the result
    // below can only come from the new place.
    Set("XDG_CONFIG_HOME", config.str());
    EXPECT_EQ(AppPaths::DesktopFolder(), fs::path("/from/config"));
}

TEST_F(AppPathsTest, DataRootOverridesEverythingFlagFirst) {
    Set("XDG_DATA_HOME", "/xdg/data");
    Set("XDG_DESKTOP_DIR", "/xdg/desk");
    Set("VUZAZEV_DATA_DIR", "/env/root");
    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/env/root"));
    EXPECT_EQ(AppPaths::TemporaryFolder(), fs::path("/env/root/tmp"));
    EXPECT_EQ(AppPaths::DesktopFolder(), fs::path("/env/root/desktop"));

    AppPaths::SetDataRoot("/flag/root");
    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/flag/root"));
    EXPECT_EQ(AppPaths::TemporaryFolder(), fs::path("/flag/root/tmp"));
    EXPECT_EQ(AppPaths::DesktopFolder(), fs::path("/flag/root/desktop"));
    EXPECT_EQ(AppPaths::InternalFilesFolder(), fs::path("/flag/root/files"));

    AppPaths::SetDataRoot("relative/root");
    EXPECT_EQ(AppPaths::DataFolder(), (fs::current_path() / "relative/root").lexically_normal());

    // Clearing the explicit root brings back the one from the environment, not the XDG folders.
    AppPaths::SetDataRoot({});
    EXPECT_EQ(AppPaths::DataFolder(), fs::path("/env/root"));
}

TEST_F(AppPathsTest, EnsureFoldersCreatesTheTreeUnderTheRoot) {
    TempDir root;
    AppPaths::SetDataRoot(root.path() / "game");
    EXPECT_TRUE(AppPaths::EnsureFolders());
    // The empty name stands for the root "game" itself, which did not exist before the call.
    for (const char* sub : {"", "files", "tmp", "desktop"}) {
        EXPECT_TRUE(FileSystem::IsFolder(root.path() / "game" / sub)) << sub;
    }
    EXPECT_TRUE(FileSystem::List(home()).empty()) << "nothing written to the home folder";
}

TEST_F(AppPathsTest, ResolveMapsTheInternalRootAndRefusesEscapes) {
    AppPaths::SetDataRoot("/root");
    struct Case {
        std::string input;
        fs::path expected;  // empty: refused
    } cases[] = {
        {"internal://files/sandboxlayouts/a.kvl", "/root/files/sandboxlayouts/a.kvl"},
        {"internal://files/cached_stats_v2.json", "/root/files/cached_stats_v2.json"},
        {"internal://files/", "/root/files"},
        {"internal://files", "/root/files"},
        {"internal://files//etc/passwd", "/root/files/etc/passwd"},
        {"internal://files/a/./b//c", "/root/files/a/b/c"},
        {"internal://files/.../x", "/root/files/.../x"},
        {"internal://files/..", ""},
        {"internal://files/../prefs.db", ""},
        {"internal://files/a/../../x", ""},
        {"internal://files/a/..", ""},
        {"internal://files/a\\..\\..\\x", ""},
        {"internal://filesX/a", ""},
        {"internal://cache/a", ""},
        {"internal://", ""},
        {std::string("internal://files/a\0/../../x", 27), ""},
        {"/home/player/layouts/mine.kvl", "/home/player/layouts/mine.kvl"},
        {"relative/x.kvl", "relative/x.kvl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        LogCapture cap;
        EXPECT_EQ(AppPaths::Resolve(c.input), c.expected);
        // The capture is new for each case, so this asks for exactly one error per refusal and
        // none for an accepted path.
        EXPECT_EQ(cap.Count(LogLevel::Error), c.expected.empty() ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vz
