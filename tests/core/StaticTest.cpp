/*
 * Pins the values that other code and stored data rely on: enumerator numbers, build constants,
 * key strings and the texts shown for tags and notifications. Most checks are tables that set a
 * written-out value against the one in the code. Localized texts run against FakeTerms, which
 * records the terms asked for and gives through Shown the text expected for a term, so the tests
 * do not depend on a real language. The full list of names is compared with a fixture file from
 * the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/Static.h"
#include "core/StaticStrings.h"
#include "core/FakeTerms.h"

namespace vz::game {
namespace {

using testing::FakeTerms;

// Holds both values as int, so enumerators of different enumerations fit into one table and one
// loop.
struct EnumCase {
    const char* member;
    int actual;
    int expected;
};

// The same two tokens form the printed name and pick the enumerator, so label and value cannot
// drift apart. VZ_CASE(ShipType, Yacht, 4) gives the name "ShipType::Yacht", the value of that
// member and 4. A renamed or removed member no longer compiles.
#define VZ_CASE(E, M, N) EnumCase{#E "::" #M, static_cast<int>(Static::E::M), N}

// Every value is stored in files and preferences, so each one is pinned here.
TEST(StaticEnumerations, EveryMemberKeepsItsStoredValue) {
    // The numbers are written out, not taken from the row's position, so a member inserted in the
    // middle shows as a mismatch on each listed member it shifts. The Count rows also notice an
    // added member: VehicleType ends with SUV at 20, so Count is 21. Append new members just
    // before Count, then extend the table.
    const std::vector<EnumCase> cases = {
        VZ_CASE(TerrainType, Start, 0), VZ_CASE(TerrainType, End, 1), VZ_CASE(TerrainType, Middle, 2),
        VZ_CASE(EventType, None, 0), VZ_CASE(EventType, Vehicle, 1), VZ_CASE(EventType, Ship, 2),
        VZ_CASE(EventType, Piston, 3), VZ_CASE(EventType, Trigger, 4),
        VZ_CASE(VehicleType, Car, 0), VZ_CASE(VehicleType, StationWagon, 1), VZ_CASE(VehicleType, Van, 2),
        VZ_CASE(VehicleType, SchoolBus, 3), VZ_CASE(VehicleType, MonsterTruck, 4), VZ_CASE(VehicleType, DumpTruck, 5),
        VZ_CASE(VehicleType, Vespa, 6), VZ_CASE(VehicleType, OldCar, 7), VZ_CASE(VehicleType, MiniCooper, 8),
        VZ_CASE(VehicleType, IceCreamTruck, 9), VZ_CASE(VehicleType, Lorry, 10), VZ_CASE(VehicleType, LondonBus, 11),
        VZ_CASE(VehicleType, Police, 12), VZ_CASE(VehicleType, Taxi, 13), VZ_CASE(VehicleType, Ferrari, 14),
        VZ_CASE(VehicleType, Ape, 15), VZ_CASE(VehicleType, Beetle, 16), VZ_CASE(VehicleType, WreckingBall, 17),
        VZ_CASE(VehicleType, Chopper, 18), VZ_CASE(VehicleType, PennyFarthing, 19), VZ_CASE(VehicleType, SUV, 20),
        VZ_CASE(VehicleType, Count, 21),
        VZ_CASE(ShipType, TugBoat, 0), VZ_CASE(ShipType, TugBoatSmall, 1), VZ_CASE(ShipType, Houseboat, 2),
        VZ_CASE(ShipType, Hoverboat, 3), VZ_CASE(ShipType, Yacht, 4), VZ_CASE(ShipType, ContainerShip, 5),
        VZ_CASE(ShipType, Count, 6),
        VZ_CASE(AirplaneType, Biplane, 0), VZ_CASE(AirplaneType, Helicopter, 1), VZ_CASE(AirplaneType, Blimp, 2),
        VZ_CASE(AirplaneType, Count, 3),
        VZ_CASE(PhaseType, Piston, 0), VZ_CASE(PhaseType, Count, 1),
        VZ_CASE(ResourceType, Budget, 0), VZ_CASE(ResourceType, Road, 1), VZ_CASE(ResourceType, Iron, 2),
        VZ_CASE(ResourceType, Steel, 3), VZ_CASE(ResourceType, Hydraulic, 4), VZ_CASE(ResourceType, Cable, 5),
        VZ_CASE(ResourceType, Suspension, 6), VZ_CASE(ResourceType, CableStrong, 7),
        VZ_CASE(SceneryType, Rock_1, 0), VZ_CASE(SceneryType, Rock_2, 1), VZ_CASE(SceneryType, Rock_3, 2),
        VZ_CASE(SceneryType, Ramp, 3), VZ_CASE(SceneryType, Platform, 4), VZ_CASE(SceneryType, HotAirBalloon, 5),
        VZ_CASE(SceneryType, BrickPile, 6), VZ_CASE(SceneryType, TopArch, 7), VZ_CASE(SceneryType, RockPile, 8),
        VZ_CASE(Theme, Alpine, 0), VZ_CASE(Theme, Desert, 1), VZ_CASE(Theme, Ancient, 2), VZ_CASE(Theme, Funland, 3),
        VZ_CASE(Theme, SnowDrift, 4), VZ_CASE(Theme, ZenGardens, 5), VZ_CASE(Theme, TropicalParadise, 6),
        VZ_CASE(Theme, Sandbox, 7), VZ_CASE(Theme, Area51, 8), VZ_CASE(Theme, Count, 9),
        VZ_CASE(KeyMappingType, Keyboard, 0), VZ_CASE(KeyMappingType, Mouse, 1), VZ_CASE(KeyMappingType, Modifier, 2),
        VZ_CASE(UserNotification, LineTracerFillNeedsMaterialSelection, 0),
        VZ_CASE(UserNotification, ZoomIntoSplitJoint, 1),
        VZ_CASE(UserNotification, CanOnlySplitJointWhenHydraulicsExist, 2),
        VZ_CASE(UserNotification, TutorialUpdated, 3), VZ_CASE(UserNotification, ExplainCheckpoints, 4),
        VZ_CASE(UserNotification, ExplainHydraulicController, 5), VZ_CASE(UserNotification, TwitchIntegration, 6),
        VZ_CASE(UserNotification, ReplayKit, 7), VZ_CASE(UserNotification, Count, 8),
        VZ_CASE(CameraPreset, Right, 0), VZ_CASE(CameraPreset, Left, 1), VZ_CASE(CameraPreset, Front, 2),
        VZ_CASE(WorkshopsTag, Easy, 0), VZ_CASE(WorkshopsTag, Medium, 1), VZ_CASE(WorkshopsTag, Hard, 2),
        VZ_CASE(WorkshopsTag, Expert, 3), VZ_CASE(WorkshopsTag, Insane, 4), VZ_CASE(WorkshopsTag, Art, 5),
        VZ_CASE(WorkshopsTag, Contraption, 6), VZ_CASE(WorkshopsTag, Replica, 7), VZ_CASE(WorkshopsTag, Unbreakable, 8),
        VZ_CASE(WorkshopsTag, Autoplay, 9), VZ_CASE(WorkshopsTag, Hydraulics_Controller, 10),
        VZ_CASE(WorkshopsTag, Count, 11),
    };
    for (const EnumCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.member;
}

#undef VZ_CASE

TEST(StaticConstants, BuildValues) {
    EXPECT_EQ(Static::BuildVersion, "1.2");
    // The next test hands this same identifier to the lookup of the what's-new text.
    EXPECT_EQ(Static::BuildIdentifier, 7);
    EXPECT_EQ(Static::overBudgetAllowance, 50);
    EXPECT_FALSE(Static::expoMode);
    EXPECT_EQ(Static::GetBlue(), Color(0.25f, 0.41f, 0.88f, 1.0f));
}

TEST(StaticConstants, OnlyTheOldBuildHasAWhatsNewText) {
    EXPECT_EQ(Static::GetDisplayStringForNewBuildIdentifier(Static::BuildIdentifier), "");
    // Asks only that some text exists, so its wording can change without touching this test.
    EXPECT_FALSE(Static::GetDisplayStringForNewBuildIdentifier(3).empty());
    // Tries both neighbours of 3, the number after the current build, zero and a negative number;
    // each gives the empty text.
    for (int id : {-1, 0, 2, 4, 8}) EXPECT_EQ(Static::GetDisplayStringForNewBuildIdentifier(id), "") << id;
}

TEST(StaticConstants, WorkshopTagsShowTheirTerms) {
    FakeTerms terms;
    using T = Static::WorkshopsTag;
    // The term cannot be derived from the member's name: Easy asks for "TagEasy", but Unbreakable
    // and Autoplay have no prefix, and Hydraulics_Controller asks for "Hydraulic Controller"
    // without the s.
    const std::vector<std::pair<T, std::string>> cases = {
        {T::Easy, "TagEasy"},         {T::Medium, "TagMedium"},           {T::Hard, "TagHard"},
        {T::Expert, "TagExpert"},     {T::Insane, "TagInsane"},           {T::Art, "TagArt"},
        {T::Contraption, "TagContraption"}, {T::Replica, "TagReplica"},  {T::Unbreakable, "Unbreakable"},
        {T::Autoplay, "Autoplay"},    {T::Hydraulics_Controller, "Hydraulic Controller"},
    };
    for (const auto& [tag, term] : cases)
        EXPECT_EQ(Static::GetLocalizedStringForWorkshopTag(tag), FakeTerms::Shown(term)) << term;
    // Count and -1 lie just outside the tags at either end. Both give the plain word EMPTY, which
    // does not pass through the localized terms.
    EXPECT_EQ(Static::GetLocalizedStringForWorkshopTag(T::Count), "EMPTY");
    EXPECT_EQ(Static::GetLocalizedStringForWorkshopTag(static_cast<T>(-1)), "EMPTY");
}

TEST(StaticConstants, ATermTheLanguageLacksReadsEmptyNeverAsItsKey) {
    // The list names the terms this language lacks, so the lookup of TagEasy has nothing to
    // return.
    FakeTerms terms({"TagEasy"});
    EXPECT_EQ(Static::GetLocalizedStringForWorkshopTag(Static::WorkshopsTag::Easy), "");
    EXPECT_EQ(ScriptLocalization::Get(""), "");
    // The named accessor and the lookup by key must agree. An identifier cannot hold a space or an
    // ampersand, so the three characters between the words become three underscores.
    EXPECT_EQ(ScriptLocalization::Draw___Build(), ScriptLocalization::Get("Draw & Build"));
}

// Reads rows of field name, tab and value. If the file cannot be opened, the loop does not run and
// the result is empty, which the size check in the test below turns into a failure.
std::vector<std::pair<std::string, std::string>> ExpectedNames() {
    std::ifstream in(std::string(VZ_SOURCE_DIR) + "/tests/core/fixtures/static_strings.tsv");
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        auto tab = line.find('\t');
        // Splits at the first tab, so a value may itself contain tabs: "A", tab, "B", tab, "C"
        // gives the field "A" and keeps the rest, tab included, as the value. Lines without a tab
        // are skipped.
        if (tab != std::string::npos) rows.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return rows;
}

TEST(StaticStringsTable, All135NamesInTheirFixedOrder) {
    auto expected = ExpectedNames();
    ASSERT_EQ(expected.size(), 135u);
    auto entries = StaticStrings::Entries();
    // Has to stop the test on a mismatch, because the loop uses one index for both lists and would
    // read past the end of a shorter one.
    ASSERT_EQ(entries.size(), expected.size());
    // Compares position by position, so two swapped entries fail although every name is present.
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].field, expected[i].first) << "entry " << i;
        EXPECT_EQ(entries[i].value, expected[i].second) << expected[i].first;
    }
}

TEST(StaticStringsTable, FieldsCarryTheKeysCodeMeetsBy) {
    EXPECT_EQ(StaticStrings::SegmentTooLong, "Too far away!");
    // Stored on players' machines with this spelling.
    EXPECT_EQ(StaticStrings::PlayerPrefsPlayedSadnboxBefore, "PlayerPrefsPlayedSadnboxBefore");
    EXPECT_EQ(StaticStrings::LanguageChanged, "LANGUAGE_CHANGED");
    // This is the group the sound tests expect when a piston closes, so the two places have to
    // change together.
    EXPECT_EQ(StaticStrings::HydroStop, "hydro_close");
    // Two fields share one value; they are compared with each other, so the shared text may change
    // as long as it changes for both.
    EXPECT_EQ(StaticStrings::SoundCreateSegment, StaticStrings::SoundInfo);
    EXPECT_EQ(StaticStrings::LevelFailed, "LevelFailed");
}

TEST(StaticStringsTable, NotificationTexts) {
    FakeTerms terms;
    using N = Static::UserNotification;
    for (N n : {N::LineTracerFillNeedsMaterialSelection, N::ZoomIntoSplitJoint, N::CanOnlySplitJointWhenHydraulicsExist,
                N::ExplainCheckpoints, N::ExplainHydraulicController}) {
        std::string text = StaticStrings::GetDisplayStringForNotification(n);
        // Guards the call to back() below, which is undefined on an empty list.
        ASSERT_FALSE(terms.asked.empty());
        EXPECT_EQ(text, FakeTerms::Shown(terms.asked.back()));
    }
    // One request for each of the five notifications, in the order of the loop. A skipped or
    // repeated lookup would change this list.
    EXPECT_EQ(terms.asked, (std::vector<std::string>{"LineTracerFillNeedsMaterialSelection", "ZoomIntoSplitJoint",
                                                     "CanOnlySplitJointWhenHydraulicsExist", "ExplainCheckpoints",
                                                     "ExplainHydraulicController"}));
    // Pins just the beginning and the end, which leaves the middle free to change. It runs after
    // the comparison of the asked terms, so it cannot disturb that list.
    EXPECT_TRUE(StaticStrings::GetDisplayStringForNotification(N::TwitchIntegration).starts_with("Streaming on Twitch?"));
    EXPECT_TRUE(StaticStrings::GetDisplayStringForNotification(N::TwitchIntegration).ends_with("section of Settings"));
    // TutorialUpdated and ReplayKit are real members without a text of their own; Count and 42 lie
    // outside the list. All four give the word NULL as a string, so callers receive readable text,
    // not a null pointer.
    for (N n : {N::TutorialUpdated, N::ReplayKit, N::Count, static_cast<N>(42)})
        EXPECT_EQ(StaticStrings::GetDisplayStringForNotification(n), "NULL") << static_cast<int>(n);
}

}  // namespace
}  // namespace vz::game
