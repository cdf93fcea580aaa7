/*
 * Exercises the Twitch hooks of a world scene from the two ends of a session: a streamer's world
 * that pushes its level and bridge, and a viewer's world that loads payloads and sends
 * suggestions. The streamer tests load a level, mark a push directly or through Messenger, and let
 * a frame turn the mark into an entry of client->pushes. The viewer tests build a bridge on the
 * editing fixture, save it, clear it and feed the save back. Both halves work on the
 * KelvaTwitchManager singleton, so its flags must be set before the step that reads them. Pushed
 * bytes are checked by unzipping them and recomputing their digests.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../pieces/BridgeBuilder.h"
#include "BridgeEditingFixture.h"
#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/bus/Messenger.h"
#include "engine/codec/ZipReader.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"
#include "online/KelvaTwitchManager.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "support/TestFiles.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

using Level = LevelManager::Level;
using Category = LevelManager::LevelCategory;
using FileType = LevelManager::FileType;
using Brush = WorldBehaviourScript::BrushType;

std::string Fixture(const char* name) { return std::string(VZ_SOURCE_DIR) + "/tests/world/fixtures/" + name; }
std::string Text(const ByteBuffer& bytes) { return {bytes.begin(), bytes.end()}; }
// The view points into the buffer it is given, so the buffer has to outlive it. The tests pass
// push.data, which stays in client->pushes.
ByteView Bytes(const ByteBuffer& bytes) { return {bytes.data(), bytes.size()}; }

// --- Streamer: a whole world scene on a level file ------------------------------------------------

class AudienceStreamer : public vz::testing::EngineTest {
protected:
    // The session is opened before a world exists, because a world looks at it while starting: the
    // reopening test turns it off before Enter and then finds no listener.
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        Screen::SetSize(1280, 720);
        client = KelvaTwitchManager::Instance();
        client->kelvaTwitchSessionActive = true;
        client->acceptingSuggestions = true;
    }
    // Loads the same fixture level each time, so category and file type alone decide whether it
    // qualifies. The new scene needs frames to come up, hence the lookup after two of them. The
    // result can be null, which callers assert against, and a world from an earlier call must not
    // be used afterwards.
    WorldBehaviourScript* Enter(Category category, FileType fileType) {
        LevelManager::Instance()->LoadLevelExplicit(Level(Fixture("no_clash.json"), category, "Fixture", "", fileType, "Ada"));
        Frames(2);
        // The world scene replaced the old one; the client came along only when it survives loads.
        client = KelvaTwitchManager::Instance();
        return FindObjectOfType<WorldBehaviourScript>(false);
    }
    KelvaTwitchManager* client = nullptr;
};

// A mark needs a qualifying level and open suggestions. Category Other counts only as a workshop
// item, Tutorial does not count even as one, and the last row repeats the campaign row with
// suggestions closed, so that flag alone makes the difference.
TEST_F(AudienceStreamer, OnlyQualifyingLevelsMarkAPush) {
    struct Row {
        const char* what;
        Category category;
        FileType fileType;
        bool accepting;
        bool marked;
    };
    const std::vector<Row> rows{
        {"tutorial", Category::Tutorial, FileType::WorkshopItem, true, false},
        {"plain Other", Category::Other, FileType::Scene, true, false},
        {"workshop item", Category::Other, FileType::WorkshopItem, true, true},
        {"campaign", Category::Desert, FileType::WorkshopItem, true, true},
        {"suggestions closed", Category::Desert, FileType::WorkshopItem, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WorldBehaviourScript* world = Enter(row.category, row.fileType);
        ASSERT_NE(world, nullptr);
        // Set again for each row, since Enter may have fetched a new client that does not have the
        // flags from SetUp.
        client->kelvaTwitchSessionActive = true;
        client->acceptingSuggestions = row.accepting;
        // Entering the level may already have left a mark, which would spoil the rows that expect
        // none.
        world->m_kelvaTwitchNeedsPush = false;
        Messenger::Broadcast(StaticStrings::KelvaTwitchNeedsPush);
        world->KelvaTwitchNeedsPushStreamer();
        // Read before another frame runs, because a frame turns the mark into a push and clears
        // it.
        EXPECT_EQ(world->m_kelvaTwitchNeedsPush, row.marked);
    }
}

TEST_F(AudienceStreamer, APushWaitsOutAPreloadAndCarriesTheLevelWithOneSave) {
    WorldBehaviourScript* world = Enter(Category::Desert, FileType::WorkshopItem);
    ASSERT_NE(world, nullptr);
    client->kelvaTwitchSessionActive = true;
    client->acceptingSuggestions = true;
    // Pushes made while the level started are dropped, so the counts below begin at zero.
    client->pushes.clear();
    // While preloading is set the request is kept as a mark: two frames pass without a push, and
    // the first frame after it is cleared delivers exactly one.
    world->preloading = true;
    world->KelvaTwitchNeedsPushStreamer();
    Frames(2);
    EXPECT_TRUE(client->pushes.empty());
    EXPECT_TRUE(world->m_kelvaTwitchNeedsPush);
    world->preloading = false;
    Frames(1);
    ASSERT_EQ(client->pushes.size(), 1u);
    EXPECT_FALSE(world->m_kelvaTwitchNeedsPush);

    // This reference points into client->pushes, so its last use comes before the next push is
    // requested, which may move the elements.
    const KelvaTwitchManager::Push& push = client->pushes.front();
    EXPECT_EQ(push.md5, Utilities::MD5HashFor(Bytes(push.data)));
    std::optional<ZipReader> zip = ZipReader::Open(Bytes(push.data));
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->Names(), (std::vector<std::string>{"data.json"}));
    const std::string json = Text(*zip->Read("data.json"));
    // The two digests cover the same content at two stages: md5 is taken over the zip as sent,
    // uncompressedMD5 over the text of data.json before packing.
    EXPECT_EQ(push.uncompressedMD5, Utilities::MD5HashFor(json));
    std::optional<LevelConfig> record = LevelConfig::LoadLevelConfigFromJSON(json);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->saveFiles.size(), 1u);
    EXPECT_EQ(record->saveFiles.front(), world->SaveUserProgressToJSON());
    // The level digest is taken before the save joins the record.
    record->ClearSaveFiles();
    EXPECT_EQ(push.levelConfigMD5, Utilities::MD5HashFor(record->GETJsonRepresentation()));
    EXPECT_NE(push.levelConfigMD5, push.uncompressedMD5);

    // The same level and bridge again is not uploaded again.
    world->KelvaTwitchNeedsPushStreamer();
    Frames(1);
    // The repeat is still recorded, so the count rises to 2 and only the uploaded flag tells the
    // two apart.
    ASSERT_EQ(client->pushes.size(), 2u);
    EXPECT_FALSE(client->pushes.back().uploaded);

    // Without a session the mark is dropped and nothing is built.
    client->kelvaTwitchSessionActive = false;
    // Marked by hand, so that the frame itself meets the closed session and has to clear the mark
    // without adding a third push.
    world->m_kelvaTwitchNeedsPush = true;
    Frames(1);
    EXPECT_EQ(client->pushes.size(), 2u);
    EXPECT_FALSE(world->m_kelvaTwitchNeedsPush);
}

// Enabling adds the listener and marks a push at once, disabling takes the listener away. The
// second round is there to catch a leftover: a listener not removed in round 0 would make the
// count 2 in round 1.
TEST_F(AudienceStreamer, AfterASessionClosesAndReopensEachRequestMarksThroughOneListener) {
    // Closed before Enter, so the world starts without listening and the later broadcast is what
    // attaches it.
    client->kelvaTwitchSessionActive = false;
    WorldBehaviourScript* world = Enter(Category::Desert, FileType::WorkshopItem);
    ASSERT_NE(world, nullptr);
    client->acceptingSuggestions = true;
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::KelvaTwitchNeedsPush), 0u);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        world->m_kelvaTwitchNeedsPush = false;
        client->kelvaTwitchSessionActive = true;
        Messenger::Broadcast(StaticStrings::KelvaTwitchEnabled);
        EXPECT_TRUE(world->m_kelvaTwitchNeedsPush);
        EXPECT_TRUE(client->processEvents);
        EXPECT_EQ(Messenger::ListenerCount(StaticStrings::KelvaTwitchNeedsPush), 1u);
        client->kelvaTwitchSessionActive = false;
        Messenger::Broadcast(StaticStrings::KelvaTwitchDisabled);
        EXPECT_EQ(Messenger::ListenerCount(StaticStrings::KelvaTwitchNeedsPush), 0u);
    }
}

// --- Viewer: suggestions and payload loads on an editing world ------------------------------------

class AudienceViewer : public BridgeEditing {
protected:
    // The two anchors made with true are the level's own. They are what _staticAnchors counts as 2
    // later on, and they outlive RemoveAllPieces, so left and right stay usable after
    // StreamerSave. The stored user name reappears in info.json.
    void SetUp() override {
        BridgeEditing::SetUp();
        client = KelvaTwitchManager::Instance();
        PlayerPrefs::SetString("TwitchUser", "ada");
        left = Anchor({-2, 0}, true);
        right = Anchor({2, 0}, true);
    }
    // The name is removed from the preferences so that it does not carry over into other tests.
    void TearDown() override {
        PlayerPrefs::DeleteKey("TwitchUser");
        BridgeEditing::TearDown();
    }
    // The streamer's bridge: two roads over a middle anchor and a post on it, as a payload record
    // would carry it.
    std::string StreamerSave() {
        // Three pieces are built and saved, and 3 is the count the tests expect back after
        // loading. The bridge is then removed so that whatever appears later comes from the
        // payload, with a frame after each change to let it settle.
        GameObject* middle = Anchor({0, 0});
        Connect(left, middle, Brush::BrushRoad);
        Connect(middle, right, Brush::BrushRoad);
        Connect(middle, Anchor({0, 1}), Brush::BrushSegment);
        Frames(1);
        std::string save = world()->SaveUserProgressToJSON();
        world()->RemoveAllPieces(true);
        Frames(1);
        return save;
    }
    // The record holds a save but no anchors or budget. That is enough only while the digest
    // passed beside it matches the world's, since another digest makes the world rebuild its level
    // from the record.
    LevelConfig PayloadWith(const std::string& save) const {
        LevelConfig record;
        record.AddSaveFile(save);
        return record;
    }
    // Counts the connecting pieces only; anchors are not included.
    int Pieces() const { return static_cast<int>(world()->GetAllConnectingObjects().size()); }

    KelvaTwitchManager* client = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
};

TEST_F(AudienceViewer, EmptyAndUntouchedBridgesAreRefusedAndAMovedAnchorIsAccepted) {
    EXPECT_FALSE(world()->KelvaTwitchNeedsPushViewer()) << "only the level's anchors";

    const std::string save = StreamerSave();
    // The stored digest and the one passed in differ in letter case alone and must count as the
    // same level, otherwise the world would be rebuilt from a record without anchors.
    world()->latestLoadedLevelConfigMD5 = "0123abcd";
    world()->KelvaTwitchLoadLevelConfigFromPayload(PayloadWith(save), "0123ABCD");
    Frames(1);
    ASSERT_EQ(Pieces(), 3);
    EXPECT_TRUE(world()->kelvaTwitchViewerEditing);
    EXPECT_FALSE(world()->KelvaTwitchNeedsPushViewer()) << "the streamer's bridge, unchanged";
    EXPECT_TRUE(client->pushes.empty());

    GameObject* post = world()->GetAnchorAtPoint({0, 1}, 100);
    ASSERT_NE(post, nullptr);
    // AttemptAnchorMoveToPosition acts on the selected anchor, so the post is selected first.
    // Moving it from x 0 to 0.25 leaves three pieces, which shows that the comparison looks at the
    // bridge's shape and not just its size.
    world()->selectedAnchor = post;
    ASSERT_TRUE(world()->AttemptAnchorMoveToPosition({0.25f, 1.0f}));
    world()->selectedAnchor = nullptr;
    EXPECT_TRUE(world()->KelvaTwitchNeedsPushViewer());
    ASSERT_EQ(client->pushes.size(), 1u);
    // The suggestion names the level by the digest the viewer already held, in its lower case
    // spelling, so a matching payload did not overwrite it.
    EXPECT_EQ(client->pushes.front().levelConfigMD5, "0123abcd");
    EXPECT_TRUE(client->pushes.front().uncompressedMD5.empty());
}

TEST_F(AudienceViewer, TheSuggestionCarriesTheBridgeAndTheMoneySpent) {
    params->budgetAvailable = 5000;
    GameObject* middle = Anchor({0, 0});
    Connect(left, middle, Brush::BrushRoad);
    Connect(middle, right, Brush::BrushSegment);
    Frames(1);
    // The budget field of info.json is expected to hold this sum, the money spent, and not the
    // 5000 available.
    const int32_t spent = world()->CalculateTotalSpentMoney();
    ASSERT_GT(spent, 0);
    ASSERT_TRUE(world()->KelvaTwitchNeedsPushViewer());
    const KelvaTwitchManager::Push& push = client->pushes.back();
    EXPECT_EQ(push.md5, Utilities::MD5HashFor(Bytes(push.data)));
    std::optional<ZipReader> zip = ZipReader::Open(Bytes(push.data));
    ASSERT_TRUE(zip);
    EXPECT_EQ(zip->Names(), (std::vector<std::string>{"data.json", "info.json"}));
    // A suggestion's data.json is the bare save, whereas the streamer's data.json is a whole level
    // record with the save inside.
    EXPECT_EQ(Text(*zip->Read("data.json")), world()->SaveUserProgressToJSON());
    EXPECT_EQ(Text(*zip->Read("info.json")), "{\"username\":\"ada\",\"budget\":" + std::to_string(spent) + "}");
}

TEST_F(AudienceViewer, APayloadWithTheSameLevelDigestReplacesOnlyTheBridge) {
    const std::string save = StreamerSave();
    // Something of the level that a rebuild would take away.
    world()->latestLoadedLevelConfigMD5 = "ffee";
    // This anchor and its segment belong to the viewer's bridge. They must be gone after the load:
    // 3 pieces are expected, and 4 would mean that the payload was added on top.
    GameObject* own = Anchor({-1, 1});
    Connect(left, own, Brush::BrushSegment);
    Frames(1);
    world()->KelvaTwitchLoadLevelConfigFromPayload(PayloadWith(save), "FFEE");
    Frames(1);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(world()->_staticAnchors.size(), 2u) << "the level was kept";
    // The digest is taken over the JSON unpacked from the save string, not over the save string
    // itself.
    EXPECT_EQ(world()->kelvaTwitchLatestLoadedStreamerBridgeMD5,
              Utilities::MD5HashFor(UserProgressManager::GetJSONFromSaveFileString(save)));

    // A payload without saves leaves the viewer's bridge alone.
    world()->KelvaTwitchLoadLevelConfigFromPayload(LevelConfig{}, "ffee");
    Frames(1);
    EXPECT_EQ(Pieces(), 3);
}

TEST_F(AudienceViewer, AChosenSuggestionReplacesTheStreamersBridge) {
    const std::string save = StreamerSave();
    GameObject* own = Anchor({-1, 1});
    Connect(left, own, Brush::BrushSegment);
    Frames(1);
    // A suggestion is handed over as plain JSON, so the save string is unpacked first, unlike a
    // payload, which keeps its saves packed.
    world()->KelvaTwitchLoadSuggestion(UserProgressManager::GetJSONFromSaveFileString(save));
    Frames(1);
    EXPECT_EQ(Pieces(), 3);
    EXPECT_EQ(world()->GetAnchorAtPoint({-1, 1}, 100), nullptr);
}

TEST_F(AudienceViewer, ListeningForPayloadsFollowsTheHud) {
    // Asking twice must still leave one listener, or a single payload would be loaded twice.
    world()->KelvaTwitchViewerListenForPayload(true);
    world()->KelvaTwitchViewerListenForPayload(true);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::KelvaTwitchLoadPayload), 1u);
    const std::string save = StreamerSave();
    // Matches the digest broadcast below, so the payload takes the path that changes only the
    // bridge.
    world()->latestLoadedLevelConfigMD5 = "aa";
    Messenger::Broadcast(StaticStrings::KelvaTwitchLoadPayload, PayloadWith(save), std::string("aa"));
    Frames(1);
    EXPECT_EQ(Pieces(), 3);
    world()->KelvaTwitchViewerListenForPayload(false);
    EXPECT_EQ(Messenger::ListenerCount(StaticStrings::KelvaTwitchLoadPayload), 0u);
}

}  // namespace
}  // namespace vz::game::testing
