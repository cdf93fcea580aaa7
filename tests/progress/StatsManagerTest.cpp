/*
 * Drives the statistics manager through each way it gets data: texts handed to it, the bundled
 * resource, its cache files and replies from a local web peer. Histograms and the ban list follow
 * the same pattern, in that a usable text replaces the old content and an unusable one leaves it
 * as it was. Tests therefore start from known content, kGood or a short list, so that "kept" and
 * "emptied" look different. Downloads finish over several frames, so those tests run frames until
 * a log line or file appears and check afterwards. The last test holds the real bundled file
 * against the level catalogue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "StatsFixture.h"
#include "engine/Log.h"
#include "engine/net/TestWebPeer.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelManager.h"

namespace vz::game {
namespace {

using testing::StatsTest;
using Category = LevelManager::LevelCategory;

// "Break A 0-10:3 10-20:4 | Held B ..." for every loaded histogram, in load order.
std::string Describe(const std::vector<StatsContainer>& stats) {
    // Flattens the histograms into one line so that a single comparison covers kind, name, bins
    // and order. A kind other than the two budget ones shows as "?".
    std::string out;
    for (const StatsContainer& c : stats) {
        if (!out.empty()) out += " | ";
        out += c.statsType == StatsType::BudgetBreak ? "Break " : c.statsType == StatsType::BudgetNoBreak ? "Held " : "? ";
        out += "'" + c.levelName + "'";
        for (const StatsItem& i : c.items) {
            // Large enough: %g gives at most 13 characters here and an int 11, so with separators
            // and the closing null a bin needs about 41.
            char bin[96];
            std::snprintf(bin, sizeof bin, " %g-%g:%d", i.lowRange, i.highRange, i.count);
            out += bin;
        }
    }
    return out;
}

// The known earlier state, which Describe shows as "Break 'Old' 1-2:3". No case below loads the
// name "Old", so seeing it means that nothing was replaced.
constexpr const char* kGood = R"([[{"level":"Old","budget":[{"bin_start":1,"bin_end":2,"amount":3}]}],[]])";

TEST_F(StatsTest, HistogramTextsLoadByTheRootOrderAndTheKeyOrder) {
    struct Case {
        const char* name;
        const char* text;
        bool answer;
        const char* loaded;  // nullptr: the earlier histograms stay
    };
    // Keys count in the order they are written. In the third case "budget" comes before "level",
    // so its histogram has an empty name although "L" follows; in the next object "level" appears
    // twice and the later "N" wins. "budget2" and "x" add nothing. Values that cannot be read as
    // numbers become 0, as "abc" does, while 7.9 becomes 7 and "-2.5" becomes -2.
    const Case cases[] = {
        {"the root order fixes the kind",
         R"([[{"level":"Held","budget":[{"bin_start":0,"bin_end":10,"amount":1}]}],
             [{"level":"Broke","budget":[{"bin_start":5,"bin_end":6,"amount":2}]}]])",
         true, "Break 'Held' 0-10:1 | Held 'Broke' 5-6:2"},
        {"numbers written as strings, amount truncated toward zero",
         R"([[{"level":"A","budget":[{"bin_start":"1250.5","bin_end":"abc","amount":7.9},
                                      {"bin_start":true,"bin_end":null,"amount":"-2.5"},
                                      {"amount":[1]}]}]])",
         true, "Break 'A' 1250.5-0:7 0-0:-2 0-0:0"},
        {"a budget before any level has no name; the next takes the last name seen",
         R"([[{"budget":[{}],"level":"L","budget2":[],"x":1},{"level":"M","level":"N","budget":[]}]])",
         true, "Break '' 0-0:0 | Break 'N'"},
        {"unknown bin keys still add a bin; other root elements are ignored",
         R"([[],[{"level":"B","budget":[{"low":4},{"bin_end":9}]}],[{"level":"C","budget":[{}]}]])", true,
         "Held 'B' 0-0:0 0-9:0"},
        {"a root of one element loads it", R"([[{"level":"Only","budget":[{"amount":4}]}]])", true,
         "Break 'Only' 0-0:4"},
        {"an empty root loads nothing", "[]", true, ""},
        {"an object root changes nothing", R"({"a":[]})", false, nullptr},
        {"a number root changes nothing", "12", false, nullptr},
        {"a broken text changes nothing", R"([[{"level":"A","budget":[)", false, nullptr},
        {"an empty text changes nothing", "", false, nullptr},
    };
    for (const Case& c : cases) {
        // Reloaded for each case, so that a text that loaded earlier cannot pass for the kept
        // state of the next one.
        ASSERT_TRUE(manager->LoadStatsContainersFromJsonString(kGood));
        const std::string before = Describe(manager->Stats());
        LogCapture log;
        EXPECT_EQ(manager->LoadStatsContainersFromJsonString(c.text), c.answer) << c.name;
        // An empty string in `loaded` expects the histograms to be gone, while nullptr expects
        // them untouched. The root "[]" is a success that clears them.
        EXPECT_EQ(Describe(manager->Stats()), c.loaded ? c.loaded : before) << c.name;
        // A refused text says why, except the empty one.
        if (!c.answer && *c.text) {
            EXPECT_GE(log.Count(LogLevel::Error), 1u) << c.name;
        }
    }
}

TEST_F(StatsTest, LookupsMatchNameAndKindExactlyAndNeverAnswerForTutorials) {
    // Each amount is different, 1 to 4, so the count that comes back tells which of the four
    // histograms answered.
    ASSERT_TRUE(manager->LoadStatsContainersFromJsonString(
        R"([[{"level":"Easy_001","budget":[{"amount":1}]},{"level":"Tutorial_01","budget":[{"amount":2}]}],
            [{"level":"Easy_001","budget":[{"amount":3}]},{"level":"Easy_001","budget":[{"amount":4}]}]])"));
    const LevelManager::Level easy("Easy_001", Category::Alpine, "", "", LevelManager::FileType::Scene, "");
    // Differs from the stored name only in the case of its first letter.
    const LevelManager::Level lower("easy_001", Category::Alpine, "", "", LevelManager::FileType::Scene, "");
    const LevelManager::Level tutorial("Tutorial_01", Category::Tutorial, "", "", LevelManager::FileType::Scene, "");
    // Carries a name that does have histograms, so only its category can be the reason for getting
    // none.
    const LevelManager::Level tutorialNamedLikeALevel("Easy_001", Category::Tutorial, "", "",
                                                      LevelManager::FileType::Scene, "");

    const StatsContainer* broke = manager->GetStatsContainerForLevel(&easy, StatsType::BudgetBreak);
    ASSERT_NE(broke, nullptr);
    EXPECT_EQ(broke->items.at(0).count, 1);
    // The first of two histograms of one level and kind answers.
    const StatsContainer* held = manager->GetStatsContainerForLevel(&easy, StatsType::BudgetNoBreak);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->items.at(0).count, 3);

    EXPECT_EQ(manager->GetStatsContainerForLevel(&lower, StatsType::BudgetBreak), nullptr);
    EXPECT_EQ(manager->GetStatsContainerForLevel(&tutorial, StatsType::BudgetBreak), nullptr);
    EXPECT_EQ(manager->GetStatsContainerForLevel(&tutorialNamedLikeALevel, StatsType::BudgetNoBreak), nullptr);
    // No stored histogram has this kind, so the right name alone is not enough.
    EXPECT_EQ(manager->GetStatsContainerForLevel(&easy, StatsType::Unassigned), nullptr);
    EXPECT_EQ(manager->GetStatsContainerForLevel(nullptr, StatsType::BudgetBreak), nullptr);
}

TEST_F(StatsTest, StartsWithTheBundledResourceAndKeepsItAcrossSceneLoads) {
    // Written before the first frame, because that is when the manager starts and reads it.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(StatsManager::BundledStatsFile(), std::string(kGood)));
    const LevelManager::Level old("Old", Category::Desert, "", "", LevelManager::FileType::JSON, "");
    // Not started yet: nothing is found, and the panel falls back to its offline warning.
    EXPECT_EQ(manager->GetStatsContainerForLevel(&old, StatsType::BudgetBreak), nullptr);
    LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains("loading bundled stats"));
    EXPECT_NE(manager->GetStatsContainerForLevel(&old, StatsType::BudgetBreak), nullptr);

    SceneManager::RegisterScene("StatsNextScene", [](Scene&) {});
    // Single mode replaces the current scene. The manager must come through as the same object
    // with its one histogram, not be built again.
    SceneManager::LoadSceneNow("StatsNextScene", LoadSceneMode::Single);
    Frames(1);
    ASSERT_EQ(StatsManager::Instance(), manager);
    EXPECT_EQ(manager->Stats().size(), 1u);

    // An upload must leave the histograms in memory alone, also after the frames that follow it.
    manager->UploadStatsForLevel("Old", 1200, 88.5f, 3.0f, "save", 1200);
    Frames(2);
    EXPECT_EQ(manager->Stats().size(), 1u);
    manager->UpdateStatsFromJSON(kGood);
    // The call empties the histograms even though kGood is a text that
    // LoadStatsContainersFromJsonString accepts.
    EXPECT_TRUE(manager->Stats().empty());
}

TEST_F(StatsTest, AMissingOrEmptyResourceLeavesNoHistograms) {
    // The missing file has to be tried first: once the second round has written the empty one, it
    // stays for the rest of the test. Both must lead to the same message.
    for (bool present : {false, true}) {
        if (present) {
            ASSERT_TRUE(FileSystem::WriteFileAtomic(StatsManager::BundledStatsFile(), std::string()));
        }
        LogCapture log;
        manager->LoadCachedStats();
        EXPECT_TRUE(log.Contains("No json data found when loading cached stats")) << present;
        EXPECT_TRUE(manager->Stats().empty());
    }
}

TEST_F(StatsTest, BanListsTakeTheFirstValueOfEachRowOfTheFirstElement) {
    struct Case {
        const char* text;
        const char* ids;  // joined by ','; nullptr: the earlier list stays
    };
    // Only the first element of the root is read, and it may be an array or an object's first
    // member. In the second case the rows give u3, 42 and true, with numbers and booleans turned
    // into text. The empty row, the null and the bare string add no entry.
    const Case cases[] = {
        {R"([[["u1","x"],["u2"]],[["not read"]]])", "u1,u2"},
        {R"({"rows":[{"id":"u3","n":1},[42],[true],[],[null],"bare"],"more":[["no"]]})", "u3,42,true"},
        {"[]", ""},
        {"{}", ""},
        {R"([5,["u9"]])", nullptr},
        {R"("u1")", nullptr},
        {"[[", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        // Set again for each case, so that a kept list reads "old" and an emptied one reads "".
        manager->banList = {"old"};
        manager->PopulateBanListFromJsonString(c.text);
        std::string ids;
        for (const std::string& id : manager->banList) ids += (ids.empty() ? "" : ",") + id;
        EXPECT_EQ(ids, c.ids ? c.ids : "old") << c.text;
    }
    manager->banList = {"Player7"};
    EXPECT_TRUE(manager->IsUserIDBanned("Player7"));
    // Neither another letter case nor a mere beginning of a banned name counts as a match.
    EXPECT_FALSE(manager->IsUserIDBanned("player7"));
    EXPECT_FALSE(manager->IsUserIDBanned("Player"));
}

// Downloads against a web peer on this machine.
class StatsDownloadTest : public StatsTest {
protected:
    // The base set-up has to run first because it creates the manager. Loading kGood then gives
    // each download test a histogram to replace or to keep.
    void SetUp() override {
        StatsTest::SetUp();
        manager->statisticsServiceUrl = peer.Url("/canned") + "/";
        ASSERT_TRUE(manager->LoadStatsContainersFromJsonString(kGood));
    }
    // Runs frames until the log shows `text` or about two seconds pass.
    void RunUntilLogged(const LogCapture& log, const char* text) {
        // Running out of rounds is not reported here: the loop simply ends, so the caller must
        // check the log or the result itself.
        for (int i = 0; i < 1000 && !log.Contains(text); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool CacheExists(const std::string& path) const { return FileSystem::Exists(AppPaths::Resolve(path)); }

    // As a member it exists before SetUp asks for its address and lives until after TearDown, so
    // it is there for as long as the engine runs.
    vz::testing::TestWebPeer peer;
};

TEST_F(StatsDownloadTest, AGoodHistogramReplyReplacesTheHistogramsAndIsCached) {
    const std::string reply = R"([[],[{"level":"New","budget":[{"bin_start":"10","bin_end":20,"amount":5}]}]])";
    peer.Serve(std::string(StatsManager::kHistogramPath), 200, reply);
    manager->DownloadLatestStats();
    // Waits for the cache file, not for a log line. The histograms must already be replaced when
    // the file is seen, since no further frame runs before the checks.
    for (int i = 0; i < 1000 && !CacheExists(manager->cachedFilePath); ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(Describe(manager->Stats()), "Held 'New' 10-20:5");
    // The cache holds the reply exactly as received: the bin start is still the string "10",
    // although it was loaded as a number.
    EXPECT_EQ(FileSystem::ReadFile(AppPaths::Resolve(manager->cachedFilePath)).value_or(""), reply);
}

TEST_F(StatsDownloadTest, FailedOrUnusableRepliesChangeAndWriteNothing) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        const char* logged;
    };
    // Each reply has one reason to fail. The 500 carries a text that would load, so only the
    // status refuses it. The oversized one is an empty array padded with spaces to two bytes over
    // the limit; without the size check it would load and clear the histograms.
    const Case cases[] = {
        {"server error", 500, R"([[],[{"level":"New","budget":[]}]])", "Histogram download failed: 500"},
        {"oversized", 200, "[" + std::string(StatsManager::kMaxReplyBytes, ' ') + "]", "Histogram download failed"},
        {"not a histogram text", 200, R"({"level":"New"})", "Histogram text is not an array"},
    };
    // Taken once for all cases, because none of them may change anything.
    const std::string before = Describe(manager->Stats());
    for (const Case& c : cases) {
        peer.Serve(std::string(StatsManager::kHistogramPath), c.status, c.body);
        // A fresh capture for each case: the second case waits for text that the first case's
        // message also contains, and an old line would end the wait at once.
        LogCapture log;
        manager->DownloadLatestStats();
        RunUntilLogged(log, c.logged);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.name;
        EXPECT_EQ(Describe(manager->Stats()), before) << c.name;
        EXPECT_FALSE(CacheExists(manager->cachedFilePath)) << c.name;
    }
}

TEST_F(StatsDownloadTest, BanListRepliesReplaceTheListAndItsCacheOnlyWhenUsable) {
    const std::string path(StatsManager::kBanListPath);
    // Three levels of brackets: the root, its first element, and one row for each banned name.
    peer.Serve(path, 200, R"([[["cheater1"],["cheater2"]]])");
    LogCapture log;
    manager->DownloadLatestBanList();
    RunUntilLogged(log, "Writing latest banlist from server");
    EXPECT_TRUE(manager->IsUserIDBanned("cheater2"));

    // A broken reply keeps both the list and the cached file.
    for (auto [status, body] : {std::pair{200, std::string("[7]")}, std::pair{404, std::string("[[[\"x\"]]]")}}) {
        // The two replies fail differently: "[7]" arrives with status 200 but its first element
        // holds no rows, while the 404 carries a list that would load.
        peer.Serve(path, status, body);
        // The capture is shared by all rounds, so a "Ban list" line from the round before would
        // otherwise end the wait before this reply is handled.
        log.Clear();
        manager->DownloadLatestBanList();
        RunUntilLogged(log, "Ban list");
        EXPECT_EQ(manager->banList, (std::vector<std::string>{"cheater1", "cheater2"})) << body;
    }
    // With the list in memory emptied, the two names can only come back from the cached file. That
    // shows the broken replies did not overwrite it.
    manager->banList.clear();
    manager->LoadCachedBanList();
    EXPECT_EQ(manager->banList, (std::vector<std::string>{"cheater1", "cheater2"}));
}

TEST_F(StatsDownloadTest, WithoutAHostTheDownloadsLogOnceAndSendNothing) {
    manager->statisticsServiceUrl.clear();
    LogCapture log;
    manager->DownloadLatestStats();
    manager->DownloadLatestBanList();
    // Gives a request that was wrongly started some frames to go out before the hits are counted.
    Frames(3);
    EXPECT_EQ(peer.hits(), 0);
    int said = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. One line from each of the two
    // downloads makes 2.
    for (const LogLine& line : log.lines()) said += line.text.find("no statistics server is set") != std::string::npos;
    EXPECT_EQ(said, 2);
}

}  // namespace
}  // namespace vz::game

namespace vz::game {
namespace {

TEST_F(StatsTest, TheBundledResourceHoldsTenBinsOfEachKindForEveryCampaignLevel) {
    // Drops the fixture's temporary folder, which holds no statistics, so that the real bundled
    // file is read.
    AppPaths::SetResourceRoot({});
    manager->LoadCachedStats();
    auto* catalogue = GameObject::Create("Catalogue")->AddComponent<LevelManager>();
    int campaign = 0;
    for (const LevelManager::Level& level : catalogue->GetLevels()) {
        // Other levels need no histogram and are left out of the count, which the total at the end
        // relies on.
        if (!LevelManager::IsCampaignCategory(level.levelCategory)) continue;
        ++campaign;
        for (StatsType kind : {StatsType::BudgetBreak, StatsType::BudgetNoBreak}) {
            const StatsContainer* stats = manager->GetStatsContainerForLevel(&level, kind);
            // Stops the test here, since the lines below read through the pointer.
            ASSERT_NE(stats, nullptr) << level.levelName;
            ASSERT_EQ(stats->items.size(), 10u) << level.levelName;
            // Bins follow each other without gaps, so every spend inside them places the marker.
            for (size_t i = 0; i < stats->items.size(); ++i) {
                EXPECT_LT(stats->items[i].lowRange, stats->items[i].highRange) << level.levelName;
                if (i > 0) {
                    // An exact comparison, so the edge shared by two bins must be the same number
                    // in both.
                    EXPECT_EQ(stats->items[i].lowRange, stats->items[i - 1].highRange) << level.levelName;
                }
            }
        }
    }
    EXPECT_EQ(campaign, 115);
    // With 115 levels this is 230. Each level was found in both kinds above, so, as long as level
    // names differ, an equal total leaves no room for duplicates or for histograms of unknown
    // levels.
    EXPECT_EQ(manager->Stats().size(), 2u * campaign);
}

}  // namespace
}  // namespace vz::game
