#include "engine/storage/PreferenceStore.h"

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/storage/ChildProcess.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/TempDir.h"

namespace vz {
namespace {

using testing::RunAndKill;
using testing::RunInChild;
using testing::TempDir;

std::string WithNul() { return std::string("before\0after", 12); }

struct Sample {
    std::string key;
    std::variant<int, float, std::string> value;
};

std::vector<Sample> EdgeSamples() {
    return {
        {"zero", 0},
        {"minus one", -1},
        {"int max", std::numeric_limits<int>::max()},
        {"int min", std::numeric_limits<int>::min()},
        {"Screenmanager Resolution Width", 1920},
        {"float zero", 0.0f},
        {"negative zero", -0.0f},
        {"whole float", 3.0f},
        {"fraction", 0.1f},
        {"float max", std::numeric_limits<float>::max()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"empty text", std::string()},
        {"digits as text", std::string("123")},
        {"unicode text", std::string("h\xc3\xa9llo \xe2\x9c\x93")},
        {"text with nul", WithNul()},
        {"long text", std::string(200000, 'q')},
        {"", std::string("empty key")},
        {"k\xc3\xa9y \xe2\x9c\x93", 7},
        {std::string("nul\0key", 7), 8},
    };
}

void Write(PreferenceStore& store, const Sample& s) {
    if (auto* i = std::get_if<int>(&s.value)) store.SetInt(s.key, *i);
    if (auto* f = std::get_if<float>(&s.value)) store.SetFloat(s.key, *f);
    if (auto* t = std::get_if<std::string>(&s.value)) store.SetString(s.key, *t);
}

void ExpectHolds(const PreferenceStore& store, const Sample& s) {
    SCOPED_TRACE("key '" + s.key + "'");
    ASSERT_TRUE(store.HasKey(s.key));
    if (auto* i = std::get_if<int>(&s.value)) {
        EXPECT_EQ(store.GetInt(s.key, 42), *i);
        EXPECT_EQ(store.GetString(s.key, "dflt"), "dflt");
    }
    if (auto* f = std::get_if<float>(&s.value)) {
        float got = store.GetFloat(s.key, 42.0f);
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            EXPECT_EQ(got, *f);
            EXPECT_EQ(std::signbit(got), std::signbit(*f));
        }
        EXPECT_EQ(store.GetInt(s.key, 42), 42) << "a float must not come back as an int";
    }
    if (auto* t = std::get_if<std::string>(&s.value)) {
        EXPECT_EQ(store.GetString(s.key, "dflt"), *t);
        EXPECT_EQ(store.GetInt(s.key, 42), 42);
    }
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir.path() / "data" / "prefs.db";
};

TEST_F(PreferenceStoreTest, EveryValueSurvivesARestartOfTheProcess) {
    auto samples = EdgeSamples();
    // No Close() in the child: a committed Save() alone must be enough.
    int code = RunInChild([&] {
        PreferenceStore store;
        if (!store.Open(file)) return 2;
        for (const Sample& s : samples) Write(store, s);
        return store.Save() ? 0 : 3;
    });
    ASSERT_EQ(code, 0);

    PreferenceStore store;
    LogCapture cap;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0u);
    for (const Sample& s : samples) ExpectHolds(store, s);
}

TEST_F(PreferenceStoreTest, UnsavedChangesAreLostWhenTheProcessDies) {
    int code = RunInChild([&] {
        PreferenceStore store;
        if (!store.Open(file)) return 2;
        store.SetInt("saved", 1);
        if (!store.Save()) return 3;
        store.SetInt("saved", 2);
        store.SetInt("never saved", 3);
        return 0;  // dies without Save() or Close()
    });
    ASSERT_EQ(code, 0);

    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_FALSE(store.HasKey("never saved"));
}

TEST_F(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefaultExceptIntAsFloat) {
    PreferenceStore store;
    store.SetInt("int", 7);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "7");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        std::string asText;
    } cases[] = {
        {"int", 7, 7.0f, "dflt"},
        {"float", -1, 2.5f, "dflt"},
        {"text", -1, -1.0f, "7"},
        {"missing", -1, -1.0f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "dflt"), c.asText);
    }
    // Setting another type replaces the value and its type.
    store.SetString("int", "now text");
    EXPECT_EQ(store.GetInt("int", -1), -1);
    EXPECT_EQ(store.GetString("int"), "now text");
}

TEST_F(PreferenceStoreTest, DeletionsAreSavedLikeAnyOtherChange) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("a");
        store.DeleteKey("not there");
        EXPECT_FALSE(store.HasKey("a"));
        store.Close();
    }
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        // A key set again after DeleteAll must survive the clearing in the same save.
        store.SetInt("c", 30);
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        store.SetInt("c", 31);
        store.SetInt("d", 4);
        store.Close();
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 31);
    EXPECT_EQ(store.GetInt("d"), 4);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, StoreFilesArePrivateToTheUser) {
    std::filesystem::create_directories(file.parent_path());
    { std::ofstream(file.string()) << ""; }  // an empty file is a valid, empty store
    ::chmod(file.c_str(), 0644);
    mode_t old = ::umask(0);
    PreferenceStore store;
    bool opened = store.Open(file);
    ::umask(old);
    ASSERT_TRUE(opened);
    store.SetString("token", "secret");
    ASSERT_TRUE(store.Save());
    for (const std::string name : {"prefs.db", "prefs.db-wal"}) {
        struct stat st {};
        ASSERT_EQ(::stat((file.parent_path() / name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
}

// Each Save() is one transaction, so a writer killed at any moment leaves every key of one
// generation: the last committed one.
TEST_F(PreferenceStoreTest, KillDuringABurstOfSavesLeavesOneWholeGeneration) {
    constexpr int kKeys = 64;
    auto text = [](int generation, int key) {
        return "gen=" + std::to_string(generation) + ";key=" + std::to_string(key) + ";" +
               std::string(static_cast<size_t>(50 + key * 11), static_cast<char>('a' + key % 26)) + ";end";
    };
    std::mt19937 rng(12345);
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir roundDir;
        auto path = roundDir.path() / "prefs.db";
        bool killed = RunAndKill(
            [&](auto ready) {
                PreferenceStore store;
                if (!store.Open(path)) return 2;
                for (int generation = 1;; ++generation) {
                    for (int k = 0; k < kKeys; ++k) {
                        store.SetInt("i" + std::to_string(k), generation);
                        store.SetFloat("f" + std::to_string(k), static_cast<float>(generation) + 0.5f);
                        store.SetString("s" + std::to_string(k), text(generation, k));
                    }
                    if (!store.Save()) return 3;
                    if (generation == 1) ready();
                }
            },
            rng, 40);
        ASSERT_TRUE(killed);

        LogCapture cap;
        PreferenceStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(cap.Count(LogLevel::Warning) + cap.Count(LogLevel::Error), 0u);
        int generation = store.GetInt("i0", -1);
        ASSERT_GE(generation, 1);
        for (int k = 0; k < kKeys; ++k) {
            SCOPED_TRACE("key " + std::to_string(k));
            EXPECT_EQ(store.GetInt("i" + std::to_string(k), -1), generation);
            EXPECT_EQ(store.GetFloat("f" + std::to_string(k), -1.0f), static_cast<float>(generation) + 0.5f);
            EXPECT_EQ(store.GetString("s" + std::to_string(k)), text(generation, k));
        }
    }
}

// Bytes that SQLite cannot use as a store, each written over prefs.db before it is opened.
std::string RandomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng());
    return s;
}

std::string FileBytes(const std::filesystem::path& p) {
    auto bytes = FileSystem::ReadFile(p);
    return bytes ? *bytes : std::string("<missing>");
}

TEST_F(PreferenceStoreTest, CorruptStoreIsMovedAsideAndTheStoreStartsEmpty) {
    // A real store cut short after its first pages.
    std::string truncated;
    {
        TempDir other;
        auto path = other.path() / "prefs.db";
        {
            PreferenceStore store;
            ASSERT_TRUE(store.Open(path));
            for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(300, 'v'));
            store.Close();
        }
        truncated = FileBytes(path).substr(0, 3 * 4096 + 100);
    }
    // A healthy SQLite file that holds something else under the same table name.
    std::string foreign;
    {
        TempDir other;
        auto path = other.path() / "foreign.db";
        {
            SQLite::Database db(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            db.exec("CREATE TABLE prefs (name TEXT, data BLOB)");
            db.exec("INSERT INTO prefs VALUES ('a', x'00')");
        }
        foreign = FileBytes(path);
    }
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"random bytes", RandomBytes(8192, 1)},
        {"valid header, random body", std::string("SQLite format 3\0", 16) + RandomBytes(8176, 2)},
        {"truncated store", truncated},
        {"foreign table layout", foreign},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir caseDir;
        auto path = caseDir.path() / "prefs.db";
        ASSERT_TRUE(FileSystem::WriteFileAtomic(path, c.bytes));

        LogCapture cap;
        PreferenceStore store;
        EXPECT_TRUE(store.Open(path));
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, "corrupt"));
        EXPECT_FALSE(store.HasKey("key0"));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_TRUE(FileBytes(caseDir.path() / "prefs.db.corrupt-1") == c.bytes) << "the broken file is kept as it was";

        store.SetInt("fresh", 1);
        store.Close();
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("fresh"), 1);
    }
}

TEST_F(PreferenceStoreTest, EachCorruptionGetsItsOwnAsideName) {
    std::filesystem::create_directories(file.parent_path());
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(file, RandomBytes(4096, 10u + static_cast<unsigned>(n))));
        PreferenceStore store;
        EXPECT_TRUE(store.Open(file));
    }
    EXPECT_TRUE(FileBytes(file.string() + ".corrupt-1") == RandomBytes(4096, 11));
    EXPECT_TRUE(FileBytes(file.string() + ".corrupt-2") == RandomBytes(4096, 12));
}

TEST_F(PreferenceStoreTest, MalformedRowsAreSkippedAndTheRestLoads) {
    {
        PreferenceStore store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("good", 5);
        store.Close();
    }
    {
        SQLite::Database db(file, SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO prefs VALUES ('unknown kind', 9, 1)");
        db.exec("INSERT INTO prefs VALUES ('int as text', 0, 'abc')");
        db.exec("INSERT INTO prefs VALUES ('int too wide', 0, 8000000000)");
        db.exec("INSERT INTO prefs VALUES ('text as blob', 2, x'0102')");
    }
    LogCapture cap;
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("good"), 5);
    for (const char* key : {"unknown kind", "int as text", "int too wide", "text as blob"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, key)) << key;
    }
    EXPECT_FALSE(FileSystem::Exists(file.string() + ".corrupt-1"));
}

TEST_F(PreferenceStoreTest, UnopenableFileLeavesItAloneAndKeepsValuesInMemory) {
    std::filesystem::create_directories(file);  // a folder where the store file should be
    LogCapture cap;
    PreferenceStore store;
    EXPECT_FALSE(store.Open(file));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "memory only"));
    EXPECT_TRUE(FileSystem::IsFolder(file));
    EXPECT_FALSE(FileSystem::Exists(file.string() + ".corrupt-1"));

    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(cap.Count(LogLevel::Warning), 1u) << "the failed save is reported once";
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, PlayerPrefsServesTheOpenedStore) {
    PlayerPrefs::Close();
    PlayerPrefs::SetInt("before open", 1);
    EXPECT_FALSE(PlayerPrefs::IsOpen());

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("before open")) << "memory-only values do not leak into the file";
    PlayerPrefs::SetInt("PlayerPrefsPlayerBefore", 1);
    PlayerPrefs::SetFloat("volume", 0.75f);
    PlayerPrefs::SetString("language", "English");
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));

    ASSERT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerPrefsPlayerBefore"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("language"), "English");
    PlayerPrefs::DeleteKey("volume");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("language"));
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace vz
