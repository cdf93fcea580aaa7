/*
 * Checks the JSON writer and reader of level records against fixed texts, against each other and
 * against damaged input. Written text is compared byte for byte with a constant and a golden file,
 * then read back and compared as a record. Bad input has three outcomes: blank text or null gives
 * no record and no error, a malformed file gives no record and a logged error, and a damaged
 * element of a content list is dropped with a warning while the rest loads. A LogCapture has to
 * exist before the read whose messages it checks. The last test works on records in memory only.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelConfig.h"

namespace vz::game {
namespace {

// Fixes the order of the members and the absence of any whitespace, and shows that a missing graph
// is written as null instead of being left out. A new member in the record means a change to this
// text.
const std::string kNewRecordText =
    R"({"description":"New Bridge","theme":0,"themeSet":false,"unbreakable":false,"hydroController":false,)"
    R"("resources":{"budget":0,"numRoads":99,"numSegments":99,"numSegmentsStrong":99,"numPistons":99,"numRopes":99,"numCablesStrong":99},)"
    R"("anchors":[],"terrains":[],"vehicleEvents":[],"shipEvents":[],"airplaneEvents":[],"pistonEvents":[],)"
    R"("retriggerEvents":[],"scenery":[],"targetFlags":[],"checkpoints":[],"customShapes":[],"workshopID":0,)"
    R"("saveFiles":[],"nodeSystem":null})";

// A file that can't be read gives an empty string, so the caller has to assert that the text is
// not empty before comparing.
std::string Fixture(const char* name) {
    auto text = FileSystem::ReadFile(std::string(VZ_SOURCE_DIR) + "/tests/levels/fixtures/" + name);
    if (!text) return {};
    // The writer ends without a newline, so one at the end of the stored file must go before a
    // byte comparison.
    if (!text->empty() && text->back() == '\n') text->pop_back();
    return *text;
}

// One record of every kind, with texts, floats and ids that exercise the writer's rules.
LevelConfig EveryRecord() {
    LevelConfig c;
    // Holds a newline, quotes, a backslash, a two-byte UTF-8 letter and a control character, so
    // both escaping and plain copying are exercised.
    c.description = "Line\n\"quoted\" \\ \xC3\xA9 \x01";
    c.theme = Static::Theme::TropicalParadise;
    c.themeSet = true;
    c.unbreakable = true;
    c.hydroController = true;
    c.resources = LevelConfig::Resources(12500, 10, -1, 0, 3, 4, 5);
    c.AddAnchorAtPosition({-3.0f, 2.5f}, 1000);
    c.AddTerrainLayout("LayoutsColliders/Middle", {1.0f, -0.5f}, Static::TerrainType::Middle, 0, 6,
                       {{0.0f, 0.0f}, {0.25f, 1.0f}});
    c.terrains.push_back(LevelConfig::TerrainLayout{});  // as read from a file without name or outline
    // 1/3 needs nine digits and 1e-5 an exponent, so this one event covers two of the number forms
    // checked in the float test.
    c.AddVehicleEvent(Static::VehicleType::StationWagon, {0.1f, 2.0f}, 0, 1, 1.5f, true, 1.0f / 3.0f, 2.0f, 1e-5f, true);
    c.AddShipEvent(Static::ShipType::Yacht, {123456.7f, -1.0f}, 2, 0.5f);
    c.AddAirplaneEvent(Static::AirplaneType::Blimp, {5.0f, 6.0f}, 3, 1e15f);
    c.AddPistonEvent(1, 2.25f);
    c.AddRetriggerEvent(7, 2, 1, 0.75f);
    c.AddScenery(Static::SceneryType::RockPile, {2.0f, 3.0f}, {1.0f, 1.0f});
    c.AddTargetFlag({10.0f, 0.0f}, 1);
    c.AddCheckpoint({4.0f, 1.0f}, 5, 1, 4, true, false, true, 0.8f);
    c.AddCustomShape({0.0f, 0.0f}, {2.0f, 2.0f}, true, 12.5f, {{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}}, false);
    // The largest 64-bit value would not survive a detour through a double, which holds integers
    // exactly only up to 2^53.
    c.workshopID = std::numeric_limits<uint64_t>::max();
    c.AddSaveFile("eJzLSM3JyQcABiwCFQ==");
    c.AddSaveFile("second");
    NodeSystem graph;
    // Id 3 is skipped, so a group's id can't be mistaken for its index in the list.
    graph.CreateNewGroup(0);
    graph.CreateNewGroup(1);
    graph.CreateNewGroup(2);
    graph.CreateNewGroup(4).IsCheckpoint = true;
    graph.CreateNewConnection(0, 1);
    graph.CreateNewConnection(0, 2);
    // Group 2 is now reached from group 0 and from checkpoint 4, which is the case the golden test
    // needs to see which walk numbers it last.
    graph.CreateNewConnection(4, 2);
    c.nodeSystem = graph;
    return c;
}

std::optional<LevelConfig> Read(const std::string& text) { return LevelConfig::LoadLevelConfigFromJSON(text); }

TEST(LevelConfigTest, NewRecordIsWrittenByteForByteAndReadBack) {
    LevelConfig fresh;
    EXPECT_EQ(fresh.GETJsonRepresentation(), kNewRecordText);
    auto back = Read(kNewRecordText);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, fresh);
}

TEST(LevelConfigTest, RecordOfEveryKindMatchesTheGoldenText) {
    const std::string golden = Fixture("every_record.json");
    ASSERT_FALSE(golden.empty());
    LevelConfig full = EveryRecord();
    EXPECT_EQ(full.GETJsonRepresentation(), golden);

    auto back = Read(golden);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, full);
    // Writing the record that was read shows that no text, float or id changed on the way in.
    EXPECT_EQ(back->GETJsonRepresentation(), golden);
    // The graph is numbered as it is read: group 2 takes the numbers of the checkpoint's walk, the last to reach it.
    ASSERT_TRUE(back->nodeSystem.has_value());
    EXPECT_EQ(back->nodeSystem->GetGroup(2)->branch, 1);
    EXPECT_EQ(back->nodeSystem->LetterForGroupID(1), "A");
    EXPECT_EQ(back->nodeSystem->LetterForGroupID(2), "B");
}

TEST(LevelConfigTest, FloatsFollowTheLevelFileRule) {
    struct Row {
        float value;
        const char* text;
    };
    // Whole numbers get ".0", and exponents are written as E, a sign and two digits. Short texts
    // are used where they read back to the same float, as with 0.1 and 123456.7; a third goes
    // straight to nine digits, 0.333333343.
    const Row rows[] = {
        {2.0f, "2.0"},  {0.25f, "0.25"}, {-3.0f, "-3.0"},        {0.1f, "0.1"},     {1e-5f, "1E-05"},
        {1e15f, "1E+15"}, {0.0f, "0.0"}, {1.0f / 3.0f, "0.333333343"}, {123456.7f, "123456.7"},
    };
    for (const Row& row : rows) {
        LevelConfig c;
        c.AddPistonEvent(0, row.value);
        const std::string text = c.GETJsonRepresentation();
        // The closing brackets belong to the search, so a longer number that merely starts with
        // the expected digits does not match.
        EXPECT_NE(text.find(std::string(R"("pistonEvents":[{"group":0,"delay":)") + row.text + "}]"), std::string::npos)
            << row.text;
        auto back = Read(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->pistonEvents[0].delay, row.value) << row.text;
    }

    // NaN has no JSON form: the file stays readable.
    LogCapture cap;
    LevelConfig c;
    c.AddPistonEvent(0, std::nanf(""));
    // The NaN comes back as 0 and leaves a warning instead of making the whole text unreadable.
    auto back = Read(c.GETJsonRepresentation());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->pistonEvents[0].delay, 0.0f);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "not finite"));
}

TEST(LevelConfigTest, AbsentAndNullMembersReadAsTheirOwnDefaults) {
    auto empty = Read("{}");
    ASSERT_TRUE(empty.has_value());
    // A missing description reads as no value, not as the "New Bridge" of a fresh record, and is
    // written back as null.
    EXPECT_FALSE(empty->description.has_value());
    EXPECT_EQ(empty->resources, LevelConfig::Resources());
    EXPECT_FALSE(empty->nodeSystem.has_value());
    EXPECT_TRUE(empty->anchors.empty());
    EXPECT_TRUE(empty->saveFiles.empty());
    EXPECT_NE(empty->GETJsonRepresentation().find(R"({"description":null,)"), std::string::npos);

    auto nulls = Read(R"({"description":null,"theme":null,"resources":null,"saveFiles":null,"anchors":null,"nodeSystem":null})");
    ASSERT_TRUE(nulls.has_value());
    EXPECT_EQ(*nulls, LevelConfig());

    auto noCables = Read(R"({"resources":{"budget":-5,"numRoads":3,"numRopes":-1}})");
    ASSERT_TRUE(noCables.has_value());
    // Once a resources object is present, counts it leaves out read as 0, not as the 99 of a new
    // record. Negative numbers are kept.
    EXPECT_EQ(noCables->resources, LevelConfig::Resources(-5, 3, 0, 0, 0, -1, 0));

    // In list elements an absent member and a null one differ: absent keeps the element's own
    // default, null gives the zero of its type. So weightMultiplier is 1 or 0, collideWithRoad
    // true or false, and middleWidth 4 or 0.
    auto elements = Read(
        R"({"vehicleEvents":[{},{"weightMultiplier":null}],"customShapes":[{},{"collideWithRoad":null,"points":[]}],)"
        R"("terrains":[{"terrainType":2},{"middleWidth":null,"pos":{"x":1.5}}],"anchors":[{"pos":null}]})");
    ASSERT_TRUE(elements.has_value());
    EXPECT_EQ(elements->vehicleEvents[0].weightMultiplier, 1.0f);
    EXPECT_EQ(elements->vehicleEvents[1].weightMultiplier, 0.0f);
    EXPECT_TRUE(elements->customShapes[0].collideWithRoad);
    // Absent points read as no list at all, while [] reads as an empty one; the two stay distinct.
    EXPECT_FALSE(elements->customShapes[0].points.has_value());
    EXPECT_FALSE(elements->customShapes[1].collideWithRoad);
    ASSERT_TRUE(elements->customShapes[1].points.has_value());
    EXPECT_TRUE(elements->customShapes[1].points->empty());
    EXPECT_EQ(elements->terrains[0].middleWidth, 4);
    EXPECT_EQ(elements->terrains[0].terrainType, Static::TerrainType::Middle);
    EXPECT_FALSE(elements->terrains[0].layoutName.has_value());
    EXPECT_EQ(elements->terrains[1].middleWidth, 0);
    EXPECT_EQ(elements->terrains[1].pos, Vector2(1.5f, 0.0f));
    EXPECT_EQ(elements->anchors[0].pos, Vector2());

    // A graph without one of its lists reads that list as empty.
    auto graph = Read(R"({"nodeSystem":{"groups":[{"id":0},{"id":1}]}})");
    ASSERT_TRUE(graph.has_value());
    ASSERT_TRUE(graph->nodeSystem.has_value());
    EXPECT_EQ(graph->nodeSystem->groups.size(), 2u);
    EXPECT_TRUE(graph->nodeSystem->connections.empty());

    // Unknown members are passed over; of two equal members the last counts.
    auto extra = Read(R"({"future":{"deep":[1,2,3]},"theme":1,"theme":3,"workshopID":76561198012345678})");
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(extra->theme, Static::Theme::Funland);
    // Above 2^53, so a reader that went through a double would return a neighbouring number.
    EXPECT_EQ(extra->workshopID, 76561198012345678ull);
}

TEST(LevelConfigTest, TextsThatHoldNoRecordGiveNone) {
    LogCapture cap;
    for (const char* text : {"", "   \n", "null"}) {
        EXPECT_FALSE(Read(text).has_value()) << text;
    }
    // Blank text and null count as the lack of a record rather than as damage, so no error may be
    // logged.
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST(LevelConfigTest, HostileFilesAreRefusedWithALogLine) {
    // Covers broken syntax, a root that is no object, wrong types, numbers out of range and bad
    // UTF-8. The integers lie one past their limits: 2147483648 for 32 bits, 18446744073709551616
    // for 64. 1e400 overflows even a double and refuses the whole file, unlike the 1e39 of the
    // next test. In the last text the byte C3 opens a two-byte character that 28 can't complete.
    const char* texts[] = {
        "{",
        R"({"theme":0,})",
        "[]",
        "42",
        R"("level")",
        R"({"theme":"0"})",
        R"({"theme":1.0})",
        R"({"themeSet":1})",
        R"({"description":5})",
        R"({"resources":[]})",
        R"({"resources":{"budget":2147483648}})",
        R"({"resources":{"budget":-2147483649}})",
        R"({"resources":{"numRoads":true}})",
        R"({"vehicleEvents":[{"delay":1e400}]})",
        R"({"workshopID":-1})",
        R"({"workshopID":1.5})",
        R"({"workshopID":18446744073709551616})",
        R"({"saveFiles":[1]})",
        R"({"saveFiles":"abc"})",
        R"({"nodeSystem":[]})",
        R"({"nodeSystem":{"groups":[{"id":99999999999}]}})",
        "{\"description\":\"\xC3\x28\"}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Created anew for each text, so an error logged for an earlier one can't satisfy the
        // check.
        LogCapture cap;
        EXPECT_FALSE(Read(text).has_value());
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Could not read level file"));
    }
}

// A damaged element of a content list, or a list that is not one, is left out with a warning; the
// elements around it and the other lists still read.
TEST(LevelConfigTest, DamagedListElementsAreLeftOutAndTheRestReads) {
    // The damage takes several forms: a list that is an object, elements of the wrong type, bad
    // positions, a number too large for a float and a bad point inside an outline. 1e39 is a valid
    // double but overflows a float, so it costs only its own element.
    const struct {
        const char* text;
        size_t anchors;  // the intact anchors that read: ids 1 and 2 around the damage
    } rows[] = {
        {R"({"anchors":{},"targetFlags":[{"id":5}]})", 0},
        {R"({"anchors":[{"id":1},1,{"id":2}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},null,{"id":2}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},{"pos":[1,2]},{"id":2}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},{"pos":{"x":"1"}},{"id":2}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},{"id":2}],"vehicleEvents":[{"delay":1e39}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},{"id":2}],"terrains":[{"points":{"x":1}}],"targetFlags":[{"id":5}]})", 2},
        {R"({"anchors":[{"id":1},{"id":2}],"customShapes":[{"points":[{"x":1},7]}],"targetFlags":[{"id":5}]})", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        LogCapture cap;
        auto c = Read(row.text);
        ASSERT_TRUE(c.has_value());
        // One damaged spot gives exactly one warning, and it must not be raised to an error.
        EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
        ASSERT_EQ(c->anchors.size(), row.anchors);
        if (row.anchors == 2) {
            // Id 2 stands behind the damage, so finding it second proves that the reader went on
            // and kept the order.
            EXPECT_EQ(c->anchors[1].id, 2);
        }
        // An element is dropped whole: a single bad point removes its custom shape, not just the
        // point.
        EXPECT_TRUE(c->vehicleEvents.empty() && c->terrains.empty() && c->customShapes.empty());
        ASSERT_EQ(c->targetFlags.size(), 1u);
        // In the texts targetFlags comes after the damaged list, so this shows that the later
        // lists still load.
        EXPECT_EQ(c->targetFlags[0].id, 5);
    }
}

// A file from a newer version may name a theme, vehicle, boat, aircraft, scenery or terrain type this
// version does not know: the value is kept as written (and written back), the rest of the file reads.
TEST(LevelConfigTest, UnknownEnumerationValuesAreKeptAsWritten) {
    LogCapture cap;
    auto c = Read(R"({"description":"Newer","theme":9,"vehicleEvents":[{"vehicleType":21},{"vehicleType":-3}],"shipEvents":[{"shipType":6}],)"
                  R"("airplaneEvents":[{"planeType":3}],"scenery":[{"sceneryType":9}],"terrains":[{"terrainType":3}],)"
                  R"("anchors":[{"id":4}]})");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
    EXPECT_EQ(static_cast<int>(c->theme), 9);
    EXPECT_EQ(static_cast<int>(c->vehicleEvents.at(0).vehicleType), 21);
    // Negative values are kept too, so code that uses these types as an index has to check both
    // ends of the range.
    EXPECT_EQ(static_cast<int>(c->vehicleEvents.at(1).vehicleType), -3);
    EXPECT_EQ(static_cast<int>(c->shipEvents.at(0).shipType), 6);
    EXPECT_EQ(static_cast<int>(c->airplaneEvents.at(0).planeType), 3);
    EXPECT_EQ(static_cast<int>(c->scenery.at(0).sceneryType), 9);
    EXPECT_EQ(static_cast<int>(c->terrains.at(0).terrainType), 3);
    EXPECT_EQ(c->anchors.at(0).id, 4);
    // Writing and reading again must not replace the unknown numbers with known ones.
    EXPECT_EQ(Read(c->GETJsonRepresentation()), c);
}

TEST(LevelConfigTest, EveryTruncationOfALevelFileIsRefused) {
    const std::string golden = EveryRecord().GETJsonRepresentation();
    // Starts at 1 because the empty text is a case of its own. Each shorter prefix lacks at least
    // the final brace, so none may pass as a complete record.
    for (size_t length = 1; length < golden.size(); ++length)
        ASSERT_FALSE(Read(golden.substr(0, length)).has_value()) << length;
}

TEST(LevelConfigTest, NestingAndSizeLimits) {
    auto nested = [](int arrays) {
        // Adds the given number of nested arrays under an unknown member, so the depth limit has
        // to hold even for content that is passed over. With 63 arrays the root makes it 64
        // levels, the most allowed; with 64 arrays it is 65.
        return R"({"ignored":)" + std::string(static_cast<size_t>(arrays), '[') + std::string(static_cast<size_t>(arrays), ']') + "}";
    };
    // The root object is the first level.
    EXPECT_TRUE(Read(nested(63)).has_value());
    LogCapture cap;
    EXPECT_FALSE(Read(nested(64)).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "deeper than 64"));
    // A reader that recursed without a limit could run out of stack on this text.
    EXPECT_FALSE(Read(std::string(200000, '[')).has_value());

    // The string alone fills 16 MiB, and the 18 characters around it push the text over the limit.
    std::string huge = R"({"description":")" + std::string(16u * 1024u * 1024u, 'a') + R"("})";
    EXPECT_FALSE(Read(huge).has_value());
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "larger than 16 MiB"));
}

TEST(LevelConfigTest, SaveFilesAndHighestEventOrder) {
    LevelConfig c;
    c.AddSaveFile("a");
    c.AddSaveFile("b");
    c.AddSaveFile("a");
    // Duplicates are kept, so the list is a, b, a here. The new name comes first in the call, and
    // the later "a" is the one replaced, giving a, b, c.
    c.ReplaceSaveFile("c", "a");
    EXPECT_EQ(c.saveFiles, (std::vector<std::string>{"a", "b", "c"}));
    c.AddSaveFile("b");
    // From a, b, c, b the first "b" goes, which leaves a, c, b.
    c.DeleteSaveFile("b");
    EXPECT_EQ(c.saveFiles, (std::vector<std::string>{"a", "c", "b"}));
    c.DeleteSaveFile("zzz");
    // A name that is not in the list changes nothing: the file "y" is not added and the count
    // stays 3.
    c.ReplaceSaveFile("y", "zzz");
    EXPECT_EQ(c.GetSaveFilesCount(), 3);
    // The getter returns the list itself and not a copy, so later changes to the record show
    // through it.
    EXPECT_EQ(&c.GetSaveFiles(), &c.saveFiles);
    c.ClearSaveFiles();
    EXPECT_EQ(c.GetSaveFilesCount(), 0);

    LevelConfig scenery;
    scenery.AddTargetFlag({1, 1}, 3);
    scenery.AddTerrainLayout("t", {}, Static::TerrainType::Start, 0, 4, {});
    scenery.AddCheckpoint({}, 1, 1, 9, false, false, false, 0.0f);
    // Flags, terrain and checkpoints don't count as events, whatever numbers they carry; -1 means
    // that there are none.
    EXPECT_EQ(scenery.GetHighestEventOrder(), -1);

    LevelConfig events;
    events.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 0, 1, false, 0, 1, 0, false);
    events.AddPistonEvent(3, 0);
    events.AddRetriggerEvent(0, 2, 0, 0);
    EXPECT_EQ(events.GetHighestEventOrder(), 3);
    // The airplane's 5 is added before the ship's 4, so the result must be the maximum and not the
    // order added last.
    events.AddAirplaneEvent(Static::AirplaneType::Biplane, {}, 5, 0);
    events.AddShipEvent(Static::ShipType::Yacht, {}, 4, 0);
    EXPECT_EQ(events.GetHighestEventOrder(), 5);
}

}  // namespace
}  // namespace vz::game
