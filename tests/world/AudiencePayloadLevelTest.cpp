/*
 * Gives a viewer's world a payload made for a different level and checks that level and bridge are
 * both replaced. The test enters a world on one fixture level, joins a shipped level with its
 * stored solution into one record, and loads it under a new digest. It then compares anchors,
 * budget, piece count and cost, and repeats the load under the same digest to show that the result
 * stays put.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/PrefabManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"
#include "levels/LevelParametersScript.h"
#include "levels/RecordingProgress.h"
#include "pieces/AnchorBehaviourScript.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Level = LevelManager::Level;

std::string Source(const std::string& path) { return std::string(VZ_SOURCE_DIR) + "/" + path; }

class AudiencePayloadLevel : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        Screen::SetSize(1280, 720);
    }
    // Created with the fixture object, so it exists before SetUp runs and is released only after
    // TearDown.
    std::unique_ptr<testing::RecordingProgress> progress = std::make_unique<testing::RecordingProgress>();
};

// A streamer on another level than the viewer's: the payload's level replaces the viewer's whole
// level (anchors, budget) and its bridge is built on it, ready to be run.
TEST_F(AudiencePayloadLevel, ANewLevelDigestRebuildsTheLevelAndTheBridgeOnIt) {
    LevelManager::Instance()->LoadLevelExplicit(Level(Source("tests/world/fixtures/mirrored_end.json"),
                                                      LevelManager::LevelCategory::Other, "Fixture", "",
                                                      LevelManager::FileType::WorkshopItem, "Ada"));
    Frames(2);
    WorldBehaviourScript* world = FindObjectOfType<WorldBehaviourScript>(false);
    ASSERT_NE(world, nullptr);
    ASSERT_NE(world->currentLevelGroup.get(), nullptr);
    // Any value other than the payload's digest will do here; the mismatch with BB11 is what
    // forces the rebuild.
    world->latestLoadedLevelConfigMD5 = "00aa";

    const auto levelText = FileSystem::ReadFile(Source("data/levels/Easy_001.json"), 1 << 22);
    const auto solutionText = FileSystem::ReadFile(Source("data/Solutions/Easy_001_solution.txt"), 1 << 22);
    ASSERT_TRUE(levelText && solutionText);
    std::optional<LevelConfig> payload = LevelConfig::LoadLevelConfigFromJSON(*levelText);
    ASSERT_TRUE(payload);
    // Saves travel as the save string, as a stored solution is written.
    std::string save = *solutionText;
    while (!save.empty() && (save.back() == '\n' || save.back() == '\r')) save.pop_back();
    // The line breaks that end the text file are not part of the save, so they were stripped
    // first; a file ending in a carriage return and a line feed loses both.
    payload->AddSaveFile(save);

    world->KelvaTwitchLoadLevelConfigFromPayload(*payload, "BB11");
    Frames(2);

    EXPECT_EQ(world->latestLoadedLevelConfigMD5, "BB11");
    EXPECT_TRUE(world->kelvaTwitchViewerEditing);
    ASSERT_NE(world->levelParameters.get(), nullptr);
    EXPECT_EQ(world->levelParameters->budgetAvailable, payload->resources.budget);
    std::vector<Vector2> anchors, expected;
    // Only x and y are compared, and both lists are sorted by x and then y, so the order in which
    // the world creates its anchors does not matter.
    for (const auto& h : world->_staticAnchors) anchors.push_back(Vector2{h->transform()->position().x, h->transform()->position().y});
    for (const auto& a : payload->anchors) expected.push_back(a.pos);
    auto byX = [](const Vector2& a, const Vector2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    std::sort(anchors.begin(), anchors.end(), byX);
    std::sort(expected.begin(), expected.end(), byX);
    EXPECT_EQ(anchors, expected) << "the viewer's old anchors are gone, the payload's are there";
    // The 15 pieces and the cost of 5272 follow from the level and solution files read above and
    // from the piece prices, so a change to any of these needs new numbers here.
    EXPECT_EQ(world->GetAllConnectingObjects().size(), 15u);
    EXPECT_EQ(world->CalculateTotalSpentMoney(), 5272) << "the stored bridge, priced on the new level";

    // The same payload again changes only the bridge, which stays the same.
    world->KelvaTwitchLoadLevelConfigFromPayload(*payload, "bb11");
    Frames(2);
    EXPECT_EQ(world->GetAllConnectingObjects().size(), 15u);
    EXPECT_EQ(world->CalculateTotalSpentMoney(), 5272);
}

}  // namespace
}  // namespace vz::game
