#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "progress/UserProgressManager.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

using Brush = WorldBehaviourScript::BrushType;
using Record = WorldBehaviourScript::ObjectSaveParameters;
using SavedBridge = vz::testing::EngineTest;

std::string Fixture(const char* name) {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/core/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Anchor(int id, const char* x, const char* y) {
    return std::string(R"({"type":0,"x":)") + x + R"(,"y":)" + y + R"(,"id":)" + std::to_string(id) +
           R"(,"anchorAID":0,"anchorBID":0,"splitForDrawBridge":0,"rate":0})";
}

std::string Piece(int type, int id, int a, int b) {
    return R"({"type":)" + std::to_string(type) + R"(,"x":0,"y":0,"id":)" + std::to_string(id) + R"(,"anchorAID":)" +
           std::to_string(a) + R"(,"anchorBID":)" + std::to_string(b) + R"(,"splitForDrawBridge":0,"rate":0})";
}

std::string Bridge(const std::string& objects) { return R"({"DisplayName":"t","Objects":[)" + objects + "]}"; }

// Road 1.15 m (230) and 2.85 m (570), wood 2.5 m (450), steel 2.5 m (1125), piston 1.724 m (1293),
// rope 2.5 m (550), steel cable 4 m (1600), and a suspension arc with a 4 m chord (1040) hung from
// segments of 1.414, 2 and 1.414 m (367 + 520 + 367).
TEST_F(SavedBridge, CostsWhatTheSameBridgeCostsInPlay) {
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(Fixture("small_bridge.json")), 8112);
}

TEST_F(SavedBridge, SuspensionArcsAreChargedLikeTheMoneySpent) {
    // An arc alone: its chord at the arc's price per metre.
    std::string arc = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "4", "0") + "," + Piece(6, 10, 1, 2));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(arc), WorldBehaviourScript::GetCostFor(Brush::BrushSuspension, 4.0f));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(arc), 1040);
    // A segment is charged again at the same price, though its own brush has none.
    std::string segment = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "2", "0") + "," + Piece(7, 10, 1, 2));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(segment), 520);
}

TEST_F(SavedBridge, EachPieceIsPricedIn32BitFloatAndTruncatedOnItsOwn) {
    // 1.15 m of road is 230 in float arithmetic and would be 229 in double.
    std::string road = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "1.15", "0") + "," + Piece(1, 10, 1, 2));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(road), 230);
    // Two pistons of 0.75 m are 562 + 562, not 1125.
    std::string pistons = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "0.75", "0") + "," + Piece(4, 10, 1, 2) + "," +
                                 Piece(4, 11, 2, 1));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(pistons), 1124);
    // A wood piece of 1.999 m is 359, not 360.
    std::string wood = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "1.999", "0") + "," + Piece(2, 10, 1, 2));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(wood), 359);
}

TEST_F(SavedBridge, MissingAnchorsAndUnknownTypes) {
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(""), 0);
    // An anchor id not in the list stands at (0, 0).
    std::string lost = Bridge(Anchor(1, "3", "4") + "," + Piece(1, 10, 1, 99));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(lost), 1000);
    std::string unknown = Bridge(Anchor(1, "0", "0") + "," + Anchor(2, "5", "0") + "," + Piece(9, 10, 1, 2) + "," +
                                 Piece(-1, 11, 1, 2));
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON(unknown), 0);
    LogCapture cap;
    EXPECT_EQ(Utilities::CalculateBudgetFromJSON("not a bridge at all"), 0);
    EXPECT_FALSE(cap.lines().empty());
}

TEST_F(SavedBridge, AnchorLookupTakesTheFirstAnchorOfThatId) {
    std::vector<Record> records;
    records.emplace_back(5, 0, 0, Vector2{9.0f, 9.0f}, 1);  // a piece with the id: not an anchor
    records.emplace_back(5, 0, 0, Vector2{1.0f, 2.0f}, 0);
    records.emplace_back(5, 0, 0, Vector2{3.0f, 4.0f}, 0);
    EXPECT_EQ(Utilities::GetPositionOfAnchorFromParameters(5, records), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Utilities::GetPositionOfAnchorFromParameters(6, records), Vector2(0.0f, 0.0f));
}

TEST_F(SavedBridge, PricesOfEveryBrush) {
    const std::vector<std::pair<Brush, int>> cases = {
        {Brush::BrushRoad, 200},         {Brush::BrushSegment, 180},   {Brush::BrushSegmentStrong, 450},
        {Brush::BrushDelete, 0},         {Brush::BrushPiston, 750},    {Brush::BrushMove, 0},
        {Brush::BrushRope, 220},         {Brush::BrushSuspension, 260}, {Brush::BrushSuspensionSegment, 0},
        {Brush::BrushCableStrong, 400},  {Brush::BrushLineTracer, 0},  {Brush::BrushCount, 0},
        {static_cast<Brush>(-1), 0},
    };
    for (const auto& [brush, price] : cases)
        EXPECT_EQ(WorldBehaviourScript::GetCostFor(brush, 1.0f), price) << static_cast<int>(brush);
    EXPECT_EQ(WorldBehaviourScript::GetCostFor(Brush::BrushRoad, std::nanf("")), 0);
}

// The records a bridge save yields, as the reader of the progress store gives them.
TEST_F(SavedBridge, RecordsReadBackWithTheConstructorDefaultsForAbsentKeys) {
    auto& records = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(Fixture("small_bridge.json"));
    ASSERT_EQ(records.size(), 19u);
    const Record& fixed = records[0];
    EXPECT_TRUE(fixed.isKinematic);
    EXPECT_EQ(fixed.parentID, 0);  // written without "parentid"
    EXPECT_EQ(fixed.splitAID, -1);
    EXPECT_FALSE(records[2].isKinematic);
    EXPECT_EQ(records[6].parentID, 20);
    EXPECT_EQ(records[3].origin, Vector2(1.15f, 0.0f));
    const Record& piston = records[12];
    EXPECT_EQ(piston.objectType, 4);
    EXPECT_EQ(piston.id, 14);
    EXPECT_EQ(piston.anchorAID, 4);
    EXPECT_EQ(piston.anchorBID, 3);
    EXPECT_EQ(piston.rate, 1.25f);
    EXPECT_EQ(records.back().objectType, 5);  // the "hc" member did not swallow or split anything
}

TEST_F(SavedBridge, ReaderRulesForFlagsNumbersAndOddElements) {
    auto& list = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(
        R"({"Objects":[{"type":0,"id":1,"splitForDrawBridge":2,"splitAID":0,"isKinematic":TRUE},)"
        R"({"type":0,"id":2,"splitForDrawBridge":0.5,"isKinematic":false},)"
        R"({"type":2.9,"id":-7.9,"anchorAID":"3","x":abc},)"
        R"({},)"
        R"(17,)"
        R"({"id":4,"id":5,"splitForDrawBridge":1,"splitForDrawBridge":0}]})");
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(list[0].splitForDrawBridge);
    EXPECT_EQ(list[0].splitAID, 0);
    EXPECT_TRUE(list[0].isKinematic);
    EXPECT_FALSE(list[1].splitForDrawBridge);
    EXPECT_EQ(list[2].objectType, 2);
    EXPECT_EQ(list[2].id, -7);
    EXPECT_EQ(list[2].anchorAID, 0);  // a string is no number
    EXPECT_EQ(list[2].origin.x, 0.0f);
    EXPECT_EQ(list[3].objectType, 0);  // an element with no known member is an anchor at (0, 0)
    EXPECT_EQ(list[3].id, 0);
    EXPECT_EQ(list[3].splitBID, -1);
    EXPECT_EQ(list[4].id, 5);  // the last of a repeated member wins…
    EXPECT_TRUE(list[4].splitForDrawBridge);  // …but a flag once set stays set
    // Every "Objects" member of the root is read, in order.
    auto& again = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(
        R"({"Objects":[{"id":1}],"Objects":[{"id":2}]})");
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].id, 2);
}

TEST_F(SavedBridge, EveryReadRefillsTheSameList) {
    UserProgressManager* store = UserProgressManager::Instance();
    auto& first = store->LoadLevelProgressFromJSONString(Fixture("small_bridge.json"));
    auto& second = store->LoadLevelProgressFromJSONString(R"({"Objects":[{"id":3}]})");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(store->LoadLevelProgressFromJSONString("").empty());
}

TEST_F(SavedBridge, DamagedTextReadsAsNoRecordsWithoutCrashing) {
    UserProgressManager* store = UserProgressManager::Instance();
    const std::vector<std::string> damaged = {
        "[1,2,3]",
        R"({"Objects":)",
        R"({"Objects":[{"type":1,"id":)",
        std::string(5000, '[') + std::string(5000, ']'),
        R"({"Objects":[)" + std::string(3000, '{') + "]}",
        "\"",
        std::string("\xEF\xBB\xBF") + R"(  {"Objects":[{"id":8}]}  )",
    };
    LogCapture cap;
    for (const std::string& text : damaged) store->LoadLevelProgressFromJSONString(text);
    EXPECT_FALSE(cap.lines().empty());
    // A byte-order mark and blanks around the text are no damage at all.
    auto& last = store->LoadLevelProgressFromJSONString(damaged.back());
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].id, 8);
}

TEST_F(SavedBridge, JunkValuesAreLoggedBrieflyAndOnlyAFewTimes) {
    // Fifty elements whose "id" is 10 kB of junk: each still counts as an element.
    std::string junk = R"({"Objects":[)";
    for (int i = 0; i < 50; ++i) junk += R"({"id":)" + std::string(10000, 'x') + "},";
    junk += "{}]}";
    LogCapture cap;
    auto& records = UserProgressManager::Instance()->LoadLevelProgressFromJSONString(junk);
    EXPECT_EQ(records.size(), 51u);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "improper JSON formatting:xxx"));
    EXPECT_LE(cap.Count(LogLevel::Warning), 9u);
    for (const LogLine& line : cap.lines()) EXPECT_LT(line.text.size(), 200u);
}

}  // namespace
}  // namespace vz::game
