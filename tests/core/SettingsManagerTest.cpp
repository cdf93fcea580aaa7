/*
 * Checks that settings survive a restart, that unusable stored values fall back to defaults, and
 * that key bindings, notices and smaller queries keep their rules. A fixture test works on a store
 * file in its own directory, and Relaunch drops the engine and reopens that file, so the values
 * seen afterwards have passed through the store. Until SetAsPlayedBefore is called, a launch
 * writes the first-launch values again, so tests of stored values call it first. One test goes
 * further and starts this same program as a child process, then compares text snapshots of the
 * settings from both sides.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/SettingsManager.h"
#include "core/SystemLanguage.h"
#include "engine/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/MainLoop.h"
#include "support/TempDir.h"

// The environment of this process as an array of strings ended by a null pointer; the restart test
// copies it for its child.
extern char** environ;

namespace vz::game {
namespace {

using Action = SettingsManager::KeyMapAction;

// Carries the store path to the child and also acts as its switch: without it the child test skips
// itself in an ordinary run.
constexpr const char* kChildStoreVariable = "VZ_SETTINGS_CHILD_STORE";

// Every persisted field and binding as text, so two launches can be compared whole.
std::string FieldSnapshot(const SettingsManager& s) {
    // A new persisted field needs a line here, otherwise the restart test cannot notice that it
    // was lost. Both processes format with this same code, so equal settings give equal text.
    std::ostringstream out;
    out << "master=" << s.masterAudioLevel << "\nsfx=" << s.sfxLevel << "\nmusic=" << s.musicLevel
        << "\nwidth=" << s.resolutionWidth << "\nheight=" << s.resolutionHeight << "\nfullscreen=" << s.fullscreen
        << "\ndisplay=" << s.display << "\naa=" << s.aaQuality << "\nshadow=" << s.shadowQuality
        << "\nfilter=" << s.shadowFilter << "\nwater=" << s.waterPhysics << "\nao=" << s.ao
        << "\nstress=" << s.showStress << "\nvsync=" << s.vsync << "\nlanguage=" << s.language
        << "\nwheel=" << s.mouseWheelSpeed << "\nbuild=" << s.lastBuildIdentifier << "\ncolorBlind=" << s.colorBlind
        << "\ntip=" << s.tipHideWorkshopExplanation << "\nrope=" << s.ropeDynamics << "\nreplayPath=" << s.replayPath
        << "\nreplayLength=" << s.replayLength << "\nsag=" << s.sagTensionPreset << "\nautoload=" << s.autoload
        << "\ngrid=" << s.gridSnap << "\nautoDraw=" << s.autoDrawEnabled
        << "\nautoTriangulate=" << s.autoTriangulateEnabled << "\nlastLevel=" << s.lastPlayedLevel;
    // Bindings are written by position without the action's name, so a binding that moves to
    // another slot shows up as a difference.
    for (int k : s.keyMapping) out << "\nkey=" << k;
    out << "\n";
    return out.str();
}

// The last argument makes setenv replace an existing value, so the locale of the machine running
// the tests has no influence.
void SetEnv(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

// One launch of the game's preference side: an engine, a store file and a data root of their own.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset before the new store is opened, so the first Instance() call in a
        // test builds a manager that reads this store and not one left from an earlier test.
        MainLoop::ResetEngine();
        AppPaths::SetDataRoot(dir.path());
        ASSERT_TRUE(PlayerPrefs::Open(StoreFile()));
        // French differs from the English fallback, so a test can tell a detected language from a
        // default. It has to be set before the manager exists, because the first launch picks the
        // language.
        SetEnv("LC_ALL", "fr_FR.UTF-8");
    }
    void TearDown() override {
        // Takes the steps in an order that drops the engine's objects while the store is still
        // open. The data root is then emptied, so the next test does not inherit a path in this
        // directory.
        MainLoop::ResetEngine();
        PlayerPrefs::Close();
        AppPaths::SetDataRoot({});
        ::unsetenv("LC_ALL");
    }

    std::filesystem::path StoreFile() const { return dir.path() / "prefs.db"; }

    // The same as a new run: no objects, the store read again from its file.
    SettingsManager* Relaunch() {
        // Manager pointers taken before this call are stale afterwards, so callers that go on
        // using the manager must take the returned one.
        MainLoop::ResetEngine();
        PlayerPrefs::Close();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(PlayerPrefs::Open(StoreFile()));
        return SettingsManager::Instance();
    }

    // As a member it is built before SetUp and destroyed after TearDown, by which time the store
    // inside it has been closed.
    testing::TempDir dir;
};

// The closing slash is part of the stored text, so it has to be part of the expected text as well.
// A desktop folder of /d gives /d/VuzazevGIFs/.
std::string DesktopReplayPath() { return (AppPaths::DesktopFolder() / "VuzazevGIFs").string() + "/"; }

TEST_F(SettingsTest, FirstLaunchWritesEveryKeyWithItsFirstLaunchValue) {
    SettingsManager* s = SettingsManager::Instance();
    EXPECT_TRUE(s->IsFirstLaunch());

    struct Expected {
        const char* key;
        char type;  // i int, f float, s text
        std::string value;
    };
    // The first launch stores the current screen size, so the expected numbers are read from the
    // screen. The same pair is expected again under the Screenmanager keys.
    const std::string w = std::to_string(Screen::width());
    const std::string h = std::to_string(Screen::height());
    std::vector<Expected> expected{
        {"Settings_MasterAudioLevel", 'f', "1"},        {"Settings_SettingsSFXLevel", 'f', "1"},
        {"Settings_SettingsMusicLevel", 'f', "1"},      {"Settings_SettingsResolutionWidth", 'i', w},
        {"Settings_SettingsResolutionHeight", 'i', h},  {"Settings_SettingsFullscreen", 'i', "0"},
        {"Settings_SettingsAAQuality", 'i', "3"},       {"Settings_SettingsShadowQuality", 'i', "3"},
        {"Settings_SettingsShadowFilter", 'i', "2"},    {"Settings_SettingsWaterPhysics", 'i', "1"},
        {"Settings_SettingsAO", 'i', "1"},              {"Settings_SettingsShowStress", 'i', "0"},
        {"Settings_SettingsVSync", 'i', "1"},           {"Settings_SettingsLanguage", 's', "French"},
        {"Settings_SettingsMouseWheelSpeed", 'f', "1"}, {"Settings_LastBuildIdentifier", 'i', "7"},
        {"Settings_ColorBlind", 'i', "0"},              {"Tip_HideExplainWorkshop", 'i', "0"},
        {"Settings_RopeDynamics", 'i', "1"},            {"SettingsReplayPath", 's', DesktopReplayPath()},
        {"SettingsReplayLength", 'i', "10"},            {"SettingsSagTensionPreset", 'i', "2"},
        {"SettingsAutoload", 'i', "1"},                 {"SettingsGridSnap", 'i', "1"},
        {"SettingsAutoDraw", 'i', "1"},                 {"SettingsAutoTriangulate", 'i', "1"},
        {"SettingsLastPlayedLevel", 's', ""},           {"Screenmanager Resolution Width", 'i', w},
        {"Screenmanager Resolution Height", 'i', h},    {"Screenmanager Is Fullscreen mode", 'i', "0"},
    };
    // Zero is a real entry here and not a gap: it is mouse button 0 for SelectDraw, and for
    // SplitJoint it means that there is no default key.
    const std::vector<std::pair<const char*, int>> bindings{
        {"StartStop", 32},         {"SelectDraw", 0},         {"DeleteStopDraw", 1},
        {"ToolWheel", 97},         {"MoveModifier", 304},     {"DeleteModifier", 306},
        {"ToggleStress", 116},     {"ToggleGrid", 103},       {"UndoKey", 122},
        {"MouseRotate", 2},        {"SplitJoint", 0},         {"SplitJointKeyboard", 106},
        {"PauseSimulation", 112},  {"DeleteSelection", 100},  {"CutSelection", 120},
        {"CopySelection", 99},     {"ClipboardFlipHorizontal", 102}, {"ClipboardFlipVertical", 118},
        {"Redo", 121},             {"SpeedIncrease", 46},     {"SpeedDecrease", 44},
        {"LevelInfo", 105},
    };
    // One row for each action index from 0 to 21. A row dropped from the table would otherwise go
    // unnoticed, since the loop below checks only the rows it finds.
    ASSERT_EQ(bindings.size(), 22u);

    // Read straight from a second opening of the file: only what was committed counts.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(StoreFile()));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        ASSERT_TRUE(PlayerPrefs::HasKey(e.key));
        // Integers are compared as text, while floats are parsed first, so the text 1 matches a
        // stored 1.0 however a float would be printed.
        switch (e.type) {
            // The fallbacks passed to the getters here match no expected value in the table, so a
            // getter that falls back fails the comparison instead of passing by luck.
            case 'i': EXPECT_EQ(std::to_string(PlayerPrefs::GetInt(e.key, -12345)), e.value); break;
            case 'f': EXPECT_EQ(PlayerPrefs::GetFloat(e.key, -1.0f), std::stof(e.value)); break;
            default: EXPECT_EQ(PlayerPrefs::GetString(e.key, "?"), e.value); break;
        }
    }
    for (const auto& [name, code] : bindings) {
        const std::string key = std::string("Settings_KeyMap_") + name;
        SCOPED_TRACE(key);
        ASSERT_TRUE(PlayerPrefs::HasKey(key));
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), code);
    }
    // The monitor key belongs to the engine and the notice keys only appear when a notice is dismissed.
    EXPECT_FALSE(PlayerPrefs::HasKey(std::string(SettingsManager::kDisplayKey)));
    EXPECT_FALSE(PlayerPrefs::HasKey("ExplainCheckpoints"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsPlayerBefore"));
}

TEST_F(SettingsTest, EveryStartBeforeTheFirstLevelRunsTheFirstLaunchSetUpAgain) {
    SettingsManager* s = SettingsManager::Instance();
    // The saved 1 does not last: no level has been played yet, so the next launch writes the
    // first-launch value 3 over it.
    s->aaQuality = 1;
    s->SaveChanges();
    s = Relaunch();
    EXPECT_TRUE(s->IsFirstLaunch());
    EXPECT_EQ(s->aaQuality, 3);

    // No SaveChanges follows, so this call has to commit the mark itself for the next launch to
    // see it.
    s->SetAsPlayedBefore();
    s = Relaunch();
    EXPECT_FALSE(s->IsFirstLaunch());
    EXPECT_TRUE(s->HasPlayedBefore());
}

TEST_F(SettingsTest, SecondLaunchReadsBackWithoutTheFirstLaunchValuesOfMissingKeys) {
    SettingsManager* s = SettingsManager::Instance();
    s->SetAsPlayedBefore();
    // A missing key has two possible defaults: 3 on a first launch and 2 when reading on a later
    // one. Expecting 2 below shows that the later launch does not fall back to the first-launch
    // value.
    PlayerPrefs::DeleteKey("Settings_SettingsAAQuality");
    PlayerPrefs::Save();
    s = Relaunch();
    EXPECT_EQ(s->aaQuality, 2);
    // The cached value is a sample count and not the quality itself; the two happen to be equal
    // for quality 2.
    EXPECT_EQ(s->cachedAAQualityForScreeShots, 2);
    EXPECT_EQ(s->language, "French");
}

TEST(SystemLanguage, MapsLocalesToTheGamesLanguages) {
    // The encoding suffix and the case of the letters do not matter, and a language without a
    // translation gives English. Chinese is the one language here whose region or script counts:
    // TW, HK and Hant give the traditional form, while CN, SG or no region gives the simplified
    // one.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"fr_FR.UTF-8", "French"},     {"de_DE", "German"},        {"it", "Italian"},
        {"ja_JP.UTF-8", "Japanese"},   {"ko_KR.eucKR", "Korean"},  {"pt_BR.UTF-8", "Portuguese"},
        {"ru_RU", "Russian"},          {"es_MX", "Spanish"},       {"en_GB.UTF-8", "English"},
        {"zh_CN.UTF-8", "ChineseSimplified"},  {"zh", "ChineseSimplified"},  {"zh_SG", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
        {"zh-Hant", "ChineseTraditional"},     {"nl_NL.UTF-8", "English"},  {"C", "English"},
        {"POSIX", "English"},          {"", "English"},            {"FR_fr", "French"},
    };
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(SystemLanguage::GameLanguageFor(locale), language) << locale;
    }
}

TEST_F(SettingsTest, FirstLaunchOnAnUnlistedSystemLanguageKeepsEnglish) {
    // Replaces the French locale from SetUp and must come before the first Instance() call, which
    // is where the language gets chosen.
    SetEnv("LC_ALL", "nl_NL.UTF-8");
    EXPECT_EQ(SettingsManager::Instance()->language, "English");
}

// A stored value the game cannot use is replaced by its read default, and the log says so.
TEST_F(SettingsTest, WrongTypesAndUnknownKeyCodesFallBackToTheDefaultWithALogLine) {
    // Without this mark the relaunch would count as a first launch and write its own values over
    // the ones planted below.
    SettingsManager::Instance()->SetAsPlayedBefore();
    PlayerPrefs::SetString("Settings_SettingsAAQuality", "high");
    PlayerPrefs::SetFloat("Settings_SettingsShadowFilter", 1.5f);
    PlayerPrefs::SetString("Settings_MasterAudioLevel", "loud");
    PlayerPrefs::SetInt("Settings_SettingsLanguage", 5);
    PlayerPrefs::SetString("SettingsGridSnap", "yes");
    // NaN and infinity have the right type for a level, so a check of the type alone would let
    // them through; they have to be refused by value.
    PlayerPrefs::SetFloat("Settings_SettingsSFXLevel", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("Settings_SettingsMouseWheelSpeed", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetInt("Settings_KeyMap_UndoKey", 9999);
    PlayerPrefs::SetInt("Settings_KeyMap_ToggleGrid", -1);
    // 97 is the code that ToolWheel holds by default, yet MouseRotate refuses it and returns to 2.
    // Whether a code is valid therefore depends on the action it is stored for.
    PlayerPrefs::SetInt("Settings_KeyMap_MouseRotate", 97);
    PlayerPrefs::SetString("Settings_KeyMap_Redo", "y");
    // Not faults: a whole number where a level is kept, and a rebound key.
    PlayerPrefs::SetInt("Settings_SettingsMusicLevel", 0);
    PlayerPrefs::SetInt("Settings_KeyMap_LevelInfo", 282);
    // An integer under an integer key is taken as it is, however extreme: the value comes back
    // unchanged and no warning is logged.
    PlayerPrefs::SetInt("Settings_SettingsVSync", std::numeric_limits<int>::min());
    PlayerPrefs::Save();

    // The capture has to start before the relaunch, because the warnings are logged while the
    // manager loads the store.
    LogCapture cap;
    SettingsManager* s = Relaunch();
    EXPECT_EQ(s->aaQuality, 2);
    EXPECT_EQ(s->shadowFilter, 2);
    EXPECT_EQ(s->masterAudioLevel, 1.0f);
    // The locale is still French here, so English shows that a bad stored language gives the read
    // default and does not trigger a new detection.
    EXPECT_EQ(s->language, "English");
    EXPECT_TRUE(s->gridSnap);
    EXPECT_EQ(s->sfxLevel, 1.0f);
    EXPECT_EQ(s->mouseWheelSpeed, 1.0f);
    EXPECT_EQ(s->keyMapping[static_cast<int>(Action::UndoKey)], 122);
    EXPECT_EQ(s->keyMapping[static_cast<int>(Action::ToggleGrid)], 103);
    EXPECT_EQ(s->keyMapping[static_cast<int>(Action::MouseRotate)], 2);
    EXPECT_EQ(s->keyMapping[static_cast<int>(Action::Redo)], 121);
    EXPECT_EQ(s->musicLevel, 0.0f);
    EXPECT_EQ(s->keyMapping[static_cast<int>(Action::LevelInfo)], 282);
    EXPECT_EQ(s->vsync, std::numeric_limits<int>::min());

    for (const char* key : {"Settings_SettingsAAQuality", "Settings_SettingsShadowFilter", "Settings_MasterAudioLevel",
                            "Settings_SettingsLanguage", "SettingsGridSnap", "Settings_SettingsSFXLevel",
                            "Settings_SettingsMouseWheelSpeed"}) {
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, key)) << key;
    }
    // Warnings about bindings name the action, while the warnings checked above name the store
    // key.
    for (const char* action : {"UndoKey", "ToggleGrid", "MouseRotate", "Redo"}) {
        EXPECT_TRUE(cap.Contains(LogLevel::Warning, std::string("Key binding ") + action)) << action;
    }
    EXPECT_FALSE(cap.Contains("Settings_SettingsMusicLevel"));
    EXPECT_FALSE(cap.Contains("LevelInfo"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Key binding Redo does not hold a key code"));
    EXPECT_FALSE(cap.Contains("Settings_KeyMap_Redo"));
    EXPECT_FALSE(cap.Contains("Settings_SettingsVSync"));
}

TEST_F(SettingsTest, ReplayFolderIsWrittenOnlyWhenUsableButThePlayersChoiceIsKept) {
    const std::filesystem::path good = dir.path() / "gifs";
    std::filesystem::create_directories(good);
    const std::filesystem::path readOnly = dir.path() / "locked";
    std::filesystem::create_directories(readOnly);
    // Sets exactly these bits, which leaves the folder readable and searchable but takes the
    // owner's right to write into it.
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::filesystem::path file = dir.path() / "afile";
    std::ofstream(file) << "x";

    struct Case {
        std::string stored;
        std::string kept;     // replayPath after the load
        std::string written;  // where replays go
    };
    const bool root = ::geteuid() == 0;  // root may write anywhere
    const std::string missing = (dir.path() / "missing").string();
    // The expected columns differ where a stored path is kept as the player's choice but cannot
    // take files. For the missing folder, replayPath keeps that path while replays go to the
    // desktop folder.
    const std::vector<Case> cases{
        {good.string(), good.string(), good.string()},
        {"", DesktopReplayPath(), DesktopReplayPath()},
        {missing, missing, DesktopReplayPath()},
        {file.string(), file.string(), DesktopReplayPath()},
        {"relative/gifs", "relative/gifs", DesktopReplayPath()},
        {readOnly.string(), readOnly.string(), root ? readOnly.string() : DesktopReplayPath()},
    };
    // Once is enough for the whole loop: the mark stays in the store, so the later launches read
    // the planted path instead of writing the first-launch one.
    SettingsManager::Instance()->SetAsPlayedBefore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::SetString("SettingsReplayPath", c.stored);
        PlayerPrefs::Save();
        SettingsManager* s = Relaunch();
        EXPECT_EQ(s->replayPath, c.kept);
        EXPECT_EQ(s->ReplayFolderForWriting(), c.written);
        // A later save must not swap the player's choice for the default.
        s->SaveChanges();
        // Launches once more, so the path is checked after a trip through the store and not only
        // in the field. The pointer s is stale from here, and the next round takes a new one.
        EXPECT_EQ(Relaunch()->replayPath, c.kept);
    }
    // Refusing a folder never touches it.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::is_directory(readOnly));
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all);
}

// The child half of the restart test: a fresh process reading the store the parent wrote.
TEST(SettingsRestart, ChildLaunch) {
    const char* store = std::getenv(kChildStoreVariable);
    if (!store) GTEST_SKIP() << "run by SettingsTest.SecondProcessReadsEverySettingBackUnchanged";
    const std::filesystem::path storeFile(store);
    // The child uses the parent's directory as its data root, and its snapshot goes next to the
    // store, where the parent looks for it.
    AppPaths::SetDataRoot(storeFile.parent_path());
    ASSERT_TRUE(PlayerPrefs::Open(storeFile));
    SettingsManager* s = SettingsManager::Instance();
    // A first launch would overwrite the store with default values, and the snapshot would then
    // describe those instead of what the parent saved.
    ASSERT_FALSE(s->IsFirstLaunch());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // well before the process exits.
    std::ofstream(storeFile.parent_path() / "child.txt") << FieldSnapshot(*s);
    MainLoop::ResetEngine();
    PlayerPrefs::Close();
}

TEST_F(SettingsTest, SecondProcessReadsEverySettingBackUnchanged) {
    SettingsManager* s = SettingsManager::Instance();
    s->SetAsPlayedBefore();
    // Changes of the options panel ride along with the first-launch values.
    s->sfxLevel = 0.25f;
    // The test makes no SaveChanges call of its own after these direct writes to fields, so
    // finding them in the child shows that they were committed along the way.
    s->colorBlind = true;
    s->SetKeyCodeForAction(Action::UndoKey, 117);
    s->SetLastPlayedLevel("Level 3");
    // Must be taken before the reset, because the manager goes away with the engine.
    const std::string before = FieldSnapshot(*s);
    MainLoop::ResetEngine();
    // Closing here means that the child opens a file that the parent no longer holds open.
    PlayerPrefs::Close();

    // On Linux this link leads to the running program, so the child is found without relying on
    // the working directory or on how the tests were started.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildStoreVariable) + "=" + StoreFile().string());
    env.push_back("LC_ALL=C");  // the language must come from the store
    std::vector<char*> envp;
    // The pointers refer to text owned by env, so env must be complete before this loop. A later
    // push_back could move the strings and leave the pointers dangling.
    for (std::string& e : env) envp.push_back(e.data());
    // posix_spawn finds the end of the array by this null pointer; argv below ends the same way.
    envp.push_back(nullptr);
    std::string filter = "--gtest_filter=SettingsRestart.ChildLaunch";
    // The first entry is the program's own name by convention, and the filter limits the child to
    // a single test. The cast is needed because the argument array takes non-const pointers,
    // although posix_spawn does not change the text.
    char* argv[] = {const_cast<char*>(self.c_str()), filter.data(), nullptr};

    // The child's own report would only clutter ours; its exit status and snapshot say everything.
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, self.c_str(), &quiet, nullptr, argv, envp.data());
    ::posix_spawn_file_actions_destroy(&quiet);
    // posix_spawn returns the error number itself, with 0 for success. Stopping on an error keeps
    // waitpid from being called without a valid process id.
    ASSERT_EQ(spawned, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only if the child ended normally; a child killed by a signal
    // stops the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(dir.path() / "child.txt");
    std::stringstream after;
    after << in.rdbuf();
    // A skipped child also exits with 0, so the status alone proves little. Without child.txt the
    // text read back is empty and this comparison fails.
    EXPECT_EQ(after.str(), before);
    // Makes sure that the compared text holds a language other than the English fallback, so that
    // equality says something about the language as well.
    EXPECT_NE(before.find("language=French"), std::string::npos);
    // Leaves the store open, as SetUp did, for TearDown to close.
    ASSERT_TRUE(PlayerPrefs::Open(StoreFile()));
}

// Starting from the defaults, each case changes the bindings and reads them back.
TEST_F(SettingsTest, KeyBindingRules) {
    SettingsManager* s = SettingsManager::Instance();
    // Returns a reference into the table, so a case can plant a value such as 0 directly, without
    // going through SetKeyCodeForAction.
    auto slot = [s](Action a) -> int& { return s->keyMapping[static_cast<size_t>(a)]; };
    // The valid actions are 0 to 21, so 22 is the first value past the end and -1 the last one
    // before the start.
    const auto bad = static_cast<Action>(22);
    const auto negative = static_cast<Action>(-1);

    struct Case {
        const char* what;
        // Kept as a function so that nothing happens while the table is built; the steps run
        // later, one by one in table order.
        std::function<int()> run;
        int expected;
    };
    // The cases share one manager and leave their changes behind, so their order matters. For
    // example, 121 is free for UndoKey only because the rebinding case has moved Redo to another
    // key.
    const std::vector<Case> cases{
        {"mouse button 0 is a binding", [&] { return s->KeyCodeForKeyAction(Action::SelectDraw); }, 0},
        {"stored 0 falls back for a key action",
         [&] {
             // For a key action, 0 counts as unset: the read returns the default 122 and also
             // writes it back, which the next case checks.
             slot(Action::UndoKey) = 0;
             return s->KeyCodeForKeyAction(Action::UndoKey);
         },
         122},
        {"... and the fallback is kept", [&] { return slot(Action::UndoKey); }, 122},
        {"stored 0 of the middle button falls back",
         [&] {
             // 0 is a valid button for SelectDraw but not for this action, which goes back to its
             // default 2.
             slot(Action::MouseRotate) = 0;
             return s->KeyCodeForKeyAction(Action::MouseRotate);
         },
         2},
        {"split joint has no default key", [&] { return s->KeyCodeForKeyAction(Action::SplitJoint); }, 0},
        {"digits 1..6 are always taken",
         [&] { return int(s->KeyAlreadyAssigned(49, Action::SplitJoint) && s->KeyAlreadyAssigned(54, Action::StartStop)); }, 1},
        {"keypad 1..6 are always taken", [&] { return int(s->KeyAlreadyAssigned(262, Action::Redo)); }, 1},
        {"digit 7 is free", [&] { return int(s->KeyAlreadyAssigned(55, Action::Redo)); }, 0},
        {"conflict with another action", [&] { return int(s->KeyAlreadyAssigned(122, Action::Redo)); }, 1},
        {"own key is no conflict", [&] { return int(s->KeyAlreadyAssigned(122, Action::UndoKey)); }, 0},
        {"the tool wheel's A is shared", [&] { return int(s->KeyAlreadyAssigned(97, Action::SplitJoint)); }, 0},
        {"the mouse split's key is shared",
         [&] {
             // The slot of SplitJoint is left out of the conflict check, so Redo may take the same
             // key. The binding stays in place until ResetKeyBindings further down.
             slot(Action::SplitJoint) = 'k';
             return int(s->KeyAlreadyAssigned('k', Action::Redo));
         },
         0},
        {"mouse numbers clash with keys of that number",
         [&] { return int(s->KeyAlreadyAssigned(1, Action::UndoKey)); }, 1},
        {"first action holding a code", [&] { return int(s->ActionForKeyCode(121)); }, int(Action::Redo)},
        {"a code nobody holds", [&] { return int(s->ActionForKeyCode(999)); }, int(Action::StartStop)},
        {"rebinding", [&] {
             s->SetKeyCodeForAction(Action::Redo, 'u');
             return int(s->ActionForKeyCode('u'));
         }, int(Action::Redo)},
        {"the old key is free again", [&] { return int(s->KeyAlreadyAssigned(121, Action::UndoKey)); }, 0},
        {"one action reset", [&] {
             s->ResetKeyCodeForAction(Action::Redo);
             // Reads the slot by number and not through the enum, which also pins Redo to position
             // 18 of the stored table.
             return s->keyMapping[18];
         }, 121},
        {"defaults of the table", [&] {
             // Packs two codes into one result so that a single case checks both: 46 * 1000 + 44 =
             // 46044.
             return s->DefaultKeyCodeForAction(Action::SpeedIncrease) * 1000 + s->DefaultKeyCodeForAction(Action::SpeedDecrease);
         }, 46044},
        {"outside 0..21: default", [&] { return s->DefaultKeyCodeForAction(bad) + s->DefaultKeyCodeForAction(negative); }, 0},
        {"outside 0..21: binding", [&] { return s->KeyCodeForKeyAction(bad) + s->KeyCodeForKeyAction(negative); }, 0},
        {"outside 0..21: conflict", [&] { return int(s->KeyAlreadyAssigned(122, bad)) + int(s->KeyAlreadyAssigned(49, negative)); }, 0},
        {"outside 0..21: set and reset change nothing", [&] {
             const auto copy = s->keyMapping;
             // An action outside the range is ignored and not clamped to the nearest slot, so 5
             // must not turn up in the table.
             s->SetKeyCodeForAction(bad, 5);
             s->SetKeyCodeForAction(negative, 5);
             s->ResetKeyCodeForAction(bad);
             return int(copy == s->keyMapping);
         }, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;

    // Starts after the table has run, so messages logged by the cases above cannot satisfy the
    // checks below.
    LogCapture cap;
    // 103 is still the default of ToggleGrid, which no case has changed, so the message has to
    // name that action.
    EXPECT_TRUE(s->KeyAlreadyAssigned(103, Action::UndoKey));
    EXPECT_TRUE(cap.Contains("already assigned to ToggleGrid"));
    s->ResetKeyCodeForAction(Action::MouseRotate);
    EXPECT_TRUE(cap.Contains("Fixing keybind for MouseRotate"));

    // Two changed slots, one of them zero, give the full reset something to undo; SplitJoint still
    // holds 'k' as well.
    s->SetKeyCodeForAction(Action::StartStop, 'q');
    s->SetKeyCodeForAction(Action::ToolWheel, 0);
    s->ResetKeyBindings();
    for (int i = 0; i < SettingsManager::kKeyMapActionCount; ++i) {
        EXPECT_EQ(s->keyMapping[i], SettingsManager::DefaultKeyCodeForAction(static_cast<Action>(i))) << i;
    }
    // An action outside the range gets a fixed text instead of a lookup past the end of the table.
    EXPECT_EQ(s->GetDisplayStringForKeyMapAction(bad), "EMPTY");
}

TEST_F(SettingsTest, NoticesStayDismissedUntilReset) {
    using N = Static::UserNotification;
    SettingsManager* s = SettingsManager::Instance();
    for (int i = 0; i < static_cast<int>(N::Count); ++i) {
        // Asking and dismissing in the same pass also shows that dismissing the earlier notices
        // does not hide the later ones.
        EXPECT_TRUE(s->ShouldShowUserNotification(static_cast<N>(i)));
        s->SetDontShowAgainOnUserNotification(static_cast<N>(i));
    }
    s = Relaunch();  // each dismissal is committed at once
    EXPECT_EQ(PlayerPrefs::GetInt("ExplainCheckpoints"), 1);
    // The player was never marked as having played, so the relaunch ran the first-launch set-up,
    // and the dismissals had to survive that too.
    for (int i = 0; i < static_cast<int>(N::Count); ++i) EXPECT_FALSE(s->ShouldShowUserNotification(static_cast<N>(i)));
    // The reset is followed by a relaunch without a SaveChanges, so it has to commit its change by
    // itself.
    s->ResetNotifications();
    s = Relaunch();
    for (int i = 0; i < static_cast<int>(N::Count); ++i) EXPECT_TRUE(s->ShouldShowUserNotification(static_cast<N>(i)));

    EXPECT_TRUE(s->ShouldShowPiecesRemovedNotification());
    // The setter speaks of suppressing and the query of showing, so the two have opposite senses.
    // The value survives a relaunch, and setting it back takes effect at once on the same object.
    s->SetSuppressPiecesRemovedNotification(true);
    s = Relaunch();
    EXPECT_FALSE(s->ShouldShowPiecesRemovedNotification());
    s->SetSuppressPiecesRemovedNotification(false);
    EXPECT_TRUE(s->ShouldShowPiecesRemovedNotification());
}

TEST_F(SettingsTest, SmallRules) {
    SettingsManager* s = SettingsManager::Instance();
    // The full word matches in any mix of case, while the short code matches only in lower case:
    // EN is not taken as English.
    for (const auto& [text, english] : std::vector<std::pair<const char*, bool>>{
             {"English", true}, {"eNgLiSh", true}, {"", true}, {"en", true}, {"EN", false}, {"French", false}}) {
        s->language = text;
        EXPECT_EQ(s->IsEnglish(), english) << text;
    }
    // Quality 3 gives 4 samples and 2 gives 2. Other values, including 4 and 0, which lie outside
    // the steps 1 to 3, give a single sample.
    for (const auto& [quality, samples] : std::vector<std::pair<int, int>>{{3, 4}, {2, 2}, {1, 1}, {0, 1}, {4, 1}}) {
        s->aaQuality = quality;
        EXPECT_EQ(s->RenderTextureAAQuality(), samples);
        // Saving is what brings the cached sample count up to date with the quality just set.
        s->SaveChanges();
        EXPECT_EQ(s->cachedAAQualityForScreeShots, samples);
    }

    EXPECT_FALSE(s->IsNewBuildBeingRunForFirstTime());
    // The first launch stored build 7, so the check above was false. A stored 6 looks like an
    // older build until the update writes 7 again.
    s->lastBuildIdentifier = 6;
    EXPECT_TRUE(s->IsNewBuildBeingRunForFirstTime());
    s->UpdateToNewBuildIdentifier();
    EXPECT_EQ(PlayerPrefs::GetInt("Settings_LastBuildIdentifier"), 7);

    s->SetSaveFileFromReplay("{bridge}");
    EXPECT_TRUE(s->ShouldLoadSaveFileFromReplay());
    s->ClearSaveFileFromReplay();
    EXPECT_FALSE(s->ShouldLoadSaveFileFromReplay());

    // The query does not follow this field: it is set to true and the answer is still false.
    s->trailerMode = true;
    EXPECT_FALSE(s->IsTrailerModeEnabled());
    EXPECT_TRUE(s->IsTwitchAvailable());

    EXPECT_TRUE(s->IsFirstSandboxLaunch());
    bool flag = false;
    // The link is a reader and a writer for a flag kept outside the manager. The setter below goes
    // through the writer, and the first-launch query goes through the reader.
    SettingsManager::SetSandboxFlagLink({[&] { return flag; }, [&] { flag = true; }});
    s->SetHasPlayedSandboxBefore();
    EXPECT_TRUE(flag);
    EXPECT_FALSE(s->IsFirstSandboxLaunch());
    // The link is static and its functions refer to the local flag, so it must be cleared before
    // the test returns. The checks above are non-fatal, so this line is reached even if one of
    // them fails.
    SettingsManager::SetSandboxFlagLink({});
}

TEST_F(SettingsTest, TheStoreSurvivesSceneLoadsAndIsMadeOnce) {
    // Must exist before the first Instance() call, because the lines checked below are logged
    // while the manager is created.
    LogCapture cap;
    SettingsManager* s = SettingsManager::Instance();
    EXPECT_EQ(s->gameObject()->name(), "SettingsManagerContainer");
    EXPECT_TRUE(cap.Contains("Loading up build 1.2"));
    EXPECT_TRUE(cap.Contains("Displays count: 1"));
    SceneManager::RegisterScene("Other", [](Scene&) {});
    SceneManager::LoadSceneNow("Other", LoadSceneMode::Single);
    EXPECT_EQ(SettingsManager::Instance(), s);
    int made = 0;
    // Each comparison adds 0 or 1, so the sum counts the creation messages. Exactly one means that
    // asking again after the scene load did not build a second container.
    for (const LogLine& line : cap.lines()) made += line.text == "Instancing singleton SettingsManagerContainer";
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace vz::game
