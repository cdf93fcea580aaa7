/*
 * Checks the shared helpers: rounding and comparing numbers on a grid, letter names, text
 * cleaning, colours, searches through object trees and lookups from enumerators to names. Most
 * tests are tables of input and expected output, with rows at halfway points, limits and values
 * outside the enumerations. FakeTerms supplies the localized texts and LogCapture counts error
 * lines, because the fallbacks and their log entries are part of what callers get. The tree
 * searches run on the engine fixture, with a small fixed hierarchy built before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/FakeTerms.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using testing::FakeTerms;

// Halfway values go to the even neighbour: a half-away rule would flip every row marked "halfway".
TEST(GridNumbers, HundredthComparisons) {
    // Expected answers of all four comparisons for one pair. Where le and ge are both true, the
    // two numbers count as equal.
    struct Case {
        float a, b;
        bool le, lt, ge, gt;
        const char* why;
    };
    // Both sides are compared as whole hundredths: 2.004 becomes 200.4 and then 200, the same as
    // 2.0, while 2.006 becomes 201. Eighths are exact in binary, so 0.125 lands on precisely 12.5
    // and really tests the tie.
    const std::vector<Case> cases = {
        {2.004f, 2.0f, true, false, true, false, "both 200"},
        {2.006f, 2.0f, false, false, true, true, "201 against 200"},
        {1.994f, 2.0f, true, true, false, false, "199 against 200"},
        {0.125f, 0.12f, true, false, true, false, "halfway 12.5 goes to 12"},
        {0.625f, 0.62f, true, false, true, false, "halfway 62.5 goes to 62"},
        {0.375f, 0.37f, false, false, true, true, "halfway 37.5 goes to 38"},
        {-0.125f, -0.12f, true, false, true, false, "halfway -12.5 goes to -12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utilities::FloatLessOrEqualThan(c.a, c.b), c.le) << c.why;
        EXPECT_EQ(Utilities::FloatLessThan(c.a, c.b), c.lt) << c.why;
        EXPECT_EQ(Utilities::FloatGreaterOrEqualThan(c.a, c.b), c.ge) << c.why;
        EXPECT_EQ(Utilities::FloatGreaterThan(c.a, c.b), c.gt) << c.why;
    }
}

TEST(GridNumbers, SnappingAtTheHalfwayPoints) {
    // The precision is the number of steps per unit: 4 means a grid of 0.25, and 1 means whole
    // numbers.
    struct Case {
        float val;
        int precision;
        float expected;
    };
    // The value is scaled, rounded and scaled back. 0.375 * 4 is 1.5, which goes to the even 2 and
    // gives 0.5; 0.625 * 4 is 2.5, which also goes to 2 and gives 0.5. 1.2 * 4 is 4.8, which goes
    // to 5 and gives 1.25. A result of negative zero would still compare equal to 0.0.
    const std::vector<Case> cases = {
        {0.125f, 4, 0.0f},   {0.375f, 4, 0.5f},  {0.625f, 4, 0.5f}, {0.875f, 4, 1.0f},
        {-0.125f, 4, 0.0f},  {-0.375f, 4, -0.5f}, {1.1f, 4, 1.0f},  {1.2f, 4, 1.25f},
        {2.5f, 1, 2.0f},     {3.5f, 1, 4.0f},    {-2.5f, 1, -2.0f},
        {7.3f, 0, 7.3f},  // no grid at all: the value stays, never NaN
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utilities::ApproximateFloat(c.val, c.precision), c.expected) << c.val << " on " << c.precision;

    // Each component snaps on its own: 0.125 goes down to 0, 0.375 goes up to 0.5.
    EXPECT_EQ(Utilities::ApproximateV2({0.125f, 0.375f}, 4), Vector2(0.0f, 0.5f));
    EXPECT_TRUE(Utilities::ApproximatelyEquals(0.125f, 0.0f, 4));
    EXPECT_TRUE(Utilities::ApproximatelyEquals(0.375f, 0.5f, 4));
    // Equality depends on the grid point, not on the distance. 0.125 snaps to 0 and so differs
    // from 0.25, while 0.375 above equals 0.5 although the gap is the same.
    EXPECT_FALSE(Utilities::ApproximatelyEquals(0.125f, 0.25f, 4));
    EXPECT_TRUE(Utilities::ApproximatelyEquals(Vector2{0.125f, 1.0f}, Vector2{0.0f, 1.0f}, 4));
    EXPECT_FALSE(Utilities::ApproximatelyEquals(Vector2{0.125f, 1.0f}, Vector2{0.0f, 1.25f}, 4));
    // Without a camera there is a fixed fallback, so callers may pass null.
    EXPECT_EQ(Utilities::GetGridPrecisionForCamera(nullptr), 0.25f);
}

TEST(GridNumbers, VectorsSinesAndTruncation) {
    // The z value is dropped one way and filled with 0 on the way back, so a round trip loses the
    // depth.
    EXPECT_EQ(Utilities::V3toV2({1.0f, 2.0f, 3.0f}), Vector2(1.0f, 2.0f));
    EXPECT_EQ(Utilities::V2toV3({1.0f, 2.0f}), Vector3(1.0f, 2.0f, 0.0f));

    const float halfPi = 1.5707964f;
    EXPECT_NEAR(Utilities::LowResSin(0.0f), 0.0f, 1e-6f);
    // The tolerance is wider at the peaks than at zero, so the function may be an approximation as
    // long as it comes within 0.00001 there.
    EXPECT_NEAR(Utilities::LowResSin(halfPi), 1.0f, 1e-5f);
    EXPECT_NEAR(Utilities::LowResSin(-halfPi), -1.0f, 1e-5f);
    // Three quarters of a turn lies beyond pi and has to be brought back by a full turn to minus a
    // quarter, where the sine is -1.
    EXPECT_NEAR(Utilities::LowResSin(3.0f * halfPi), -1.0f, 1e-5f);  // one wrap

    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_EQ(Utilities::TruncateToInt(359.82f), 359);
    // Truncation goes towards zero; rounding down would give -2 here.
    EXPECT_EQ(Utilities::TruncateToInt(-1.999f), -1);
    // In C++ a plain cast of NaN, of an infinity or of 3e9 to a 32-bit integer is undefined, so
    // these results are fixed by the helper: NaN gives 0, and values out of range stop at the
    // nearest limit, here 2147483647 for 3e9.
    EXPECT_EQ(Utilities::TruncateToInt(std::nanf("")), 0);
    EXPECT_EQ(Utilities::TruncateToInt(inf), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Utilities::TruncateToInt(-inf), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Utilities::TruncateToInt(3e9f), std::numeric_limits<int32_t>::max());
}

TEST(GroupLetters, SpreadsheetColumns) {
    // Letters count in base 26 without a zero digit. 702 is 26 * 26 + 26, which gives ZZ, and 703
    // is 676 + 26 + 1, which gives AAA. One to three letters cover 26 + 676 + 17576 = 18278
    // numbers, so 18279 starts the four-letter names. Zero and negative numbers have no name, and
    // the smallest int is included because it cannot be negated.
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "A"},     {2, "B"},     {26, "Z"},      {27, "AA"},    {28, "AB"},
        {52, "AZ"},   {53, "BA"},   {702, "ZZ"},    {703, "AAA"},  {18278, "ZZZ"},
        {18279, "AAAA"}, {0, ""},   {-5, ""},       {std::numeric_limits<int>::min(), ""},
    };
    for (const auto& [value, letters] : cases) EXPECT_EQ(Utilities::IntToLetters(value), letters) << value;
    // Names of up to six letters end at 321272406 and names of up to seven at 8353082582, so the
    // largest int, 2147483647, needs seven.
    std::string most = Utilities::IntToLetters(std::numeric_limits<int>::max());
    EXPECT_EQ(most.size(), 7u);
}

TEST(Texts, RandomStringsUseTheAlphabetAndTheSeededGenerator) {
    EXPECT_EQ(Utilities::GenerateRandomString(0), "");
    // A negative length counts as zero and must not turn into a huge unsigned size.
    EXPECT_EQ(Utilities::GenerateRandomString(-4), "");
    Random::InitState(11);
    std::string first = Utilities::GenerateRandomString(200);
    ASSERT_EQ(first.size(), 200u);
    for (char c : first)
        EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
    // Seeding again with the same number restarts the generator, so the second text must repeat
    // the first. A draw from any other source of randomness would break this.
    Random::InitState(11);
    EXPECT_EQ(Utilities::GenerateRandomString(200), first);
}

// Letters, digits, combining marks, connector punctuation and the hyphen stay; spaces, dots,
// slashes, brackets and symbols go. With dots and slashes gone, "../../etc/passwd" shrinks to the
// single name "etcpasswd".
TEST(Texts, CleanInputKeepsWordCharactersOfEveryScript) {
    // The escapes are UTF-8 bytes. Some literals are split right after an escape because the next
    // letter is itself a hex digit: without the break, the b of "ber" would be read as part of the
    // escape before it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"My Bridge (v2).kvl", "MyBridgev2kvl"},
        {"keep_under-score", "keep_under-score"},
        {"../../etc/passwd", "etcpasswd"},
        {"C:\\saves\\a", "Csavesa"},
        {"tab\there\nnew", "tabherenew"},
        {"\xC3\xBC" "ber Stra\xC3\x9F" "e", "\xC3\xBC" "berStra\xC3\x9F" "e"},  // German letters
        {"\xE6\x97\xA5\xE6\x9C\xAC \xE3\x83\xAC", "\xE6\x97\xA5\xE6\x9C\xAC\xE3\x83\xAC"},  // CJK and kana
        {"\xD9\xA1\xD9\xA2\xD9\xA3!", "\xD9\xA1\xD9\xA2\xD9\xA3"},  // Arabic-Indic digits
        {"e\xCC\x81", "e\xCC\x81"},  // combining accent stays with its letter
        {"smile\xF0\x9F\x98\x80", "smile"},  // emoji is a symbol
        {"a\xFF\xFE" "b", "ab"},  // malformed bytes dropped
        {"\xE2\x80\xBF", "\xE2\x80\xBF"},  // connector punctuation, like the underscore
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Utilities::CleanInput(in), out) << in;
}

TEST(Colours, HexTextsInEveryAcceptedSpelling) {
    const Color expected = Utilities::RGBToColor(0xc0, 0x74, 0x73);
    // The markers # and 0x are removed wherever they stand, so "c00x7473" also reads as c07473.
    // Letter case does not matter, and a trailing ff leaves the colour opaque.
    for (const char* text : {"c07473", "#c07473", "0xc07473", "C07473", "#C07473", "c07473ff", "c00x7473"})
        EXPECT_EQ(Utilities::HexToColor(text), expected) << text;
    EXPECT_EQ(Utilities::HexToColor("ffffff"), Color::white());
    // Channels are divided by 255, so 51 becomes 0.2.
    EXPECT_EQ(Utilities::RGBToColor(255, 0, 51), Color(1.0f, 0.0f, 0.2f, 1.0f));
    EXPECT_EQ(Utilities::ColorFromRGB(255.0f, 0.0f, 51.0f), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Colours, UnreadableHexIsOpaqueBlackWithOneLogLine) {
    // The rows fail for different reasons: "#12345" leaves five digits once the marker is gone,
    // "zz0000" has letters outside the hex range, "0Xc07473" has a capital X that is not taken as
    // a marker, and "12 456" has six characters, one of them a space.
    for (const char* text : {"", "abc", "#12345", "0x1234", "zz0000", "0Xc07473", "12 456"}) {
        // A new capture for each text starts the count at zero, so exactly one error line per
        // failed conversion is required.
        LogCapture cap;
        EXPECT_EQ(Utilities::HexToColor(text), Color(0.0f, 0.0f, 0.0f, 1.0f)) << text;
        EXPECT_EQ(cap.Count(LogLevel::Error), 1u) << text;
    }
}

TEST(Colours, TerrainColourOfEveryTheme) {
    using T = Static::Theme;
    // Count and numbers outside the themes get the same colour as Sandbox.
    const std::vector<std::pair<T, const char*>> cases = {
        {T::Alpine, "776e61"},   {T::Desert, "c07473"},     {T::Ancient, "407170"},
        {T::Funland, "1d5e84"},  {T::SnowDrift, "598fa7"},  {T::ZenGardens, "ac5f5e"},
        {T::TropicalParadise, "6ccdbc"}, {T::Sandbox, "384b71"}, {T::Area51, "4e7f7a"},
        {T::Count, "384b71"},    {static_cast<T>(-1), "384b71"}, {static_cast<T>(40), "384b71"},
    };
    // The expected colour comes from HexToColor, so a fault in that function shows in the colour
    // tests above, not here.
    for (const auto& [theme, hex] : cases)
        EXPECT_EQ(Utilities::GetTerrainColorForTheme(theme), Utilities::HexToColor(hex)) << static_cast<int>(theme);
}

// Builds Level with the children Anchor_1, Group and Terrain, and Anchor_2 below Group. Group is
// switched off, which makes Anchor_2 inactive through its parent, so the searches have an inactive
// branch to cross.
class Hierarchy : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        // The base fixture has to prepare the engine before objects can be created in it.
        EngineTest::SetUp();
        root = GameObject::Create("Level");
        first = GameObject::Create("Anchor_1", root->transform());
        first->SetTag("Anchor");
        group = GameObject::Create("Group", root->transform());
        second = GameObject::Create("Anchor_2", group->transform());
        second->SetTag("Anchor");
        terrain = GameObject::Create("Terrain", root->transform());
        group->SetActive(false);
    }
    // Plain pointers to scene objects; the fixture does not delete them.
    GameObject *root = nullptr, *first = nullptr, *group = nullptr, *second = nullptr, *terrain = nullptr;
};

TEST_F(Hierarchy, SearchesWalkDepthFirstThroughInactiveObjects) {
    using List = std::vector<GameObject*>;
    // Names match by containing the text, so an empty text matches every object, the starting one
    // included. The order is parent before children and one branch at a time, which puts the
    // nested second anchor ahead of Terrain.
    EXPECT_EQ(Utilities::FindChildrenWithName(root, ""), (List{root, first, group, second, terrain}));
    // Even with false as the last argument, the anchor under the switched-off group is found.
    EXPECT_EQ(Utilities::FindChildrenWithName(root, "Anchor", false), (List{first, second}));
    // Matching is case-sensitive: the lower-case text finds neither anchor.
    EXPECT_EQ(Utilities::FindChildrenWithName(root, "anchor"), List{});
    EXPECT_EQ(Utilities::FindChildWithName(root, "_2"), second);
    EXPECT_EQ(Utilities::FindChildWithName(root, "Missing"), nullptr);
    EXPECT_EQ(Utilities::FindChildrenWithTag(root, "Anchor"), (List{first, second}));
    EXPECT_EQ(Utilities::FindChildWithTag(group, "Anchor"), second);
    // Tags must match as a whole, unlike names, so the beginning of a tag finds nothing.
    EXPECT_EQ(Utilities::FindChildWithTag(root, "Anch"), nullptr);
    // A null starting object gives an empty list or a null result, so callers need no check of
    // their own.
    EXPECT_EQ(Utilities::FindChildrenWithName(nullptr, ""), List{});
    EXPECT_EQ(Utilities::FindChildWithTag(nullptr, "Anchor"), nullptr);
}

TEST_F(Hierarchy, LayersReachEveryDescendant) {
    Utilities::SetLayerOnAllRecursive(root, 9);
    for (GameObject* o : {root, first, group, second, terrain}) EXPECT_EQ(o->layer(), 9) << o->name();
    // Changes the group and what lies below it; the root above keeps 9.
    Utilities::SetLayerRecursively(group, 4);
    EXPECT_EQ(second->layer(), 4);
    EXPECT_EQ(root->layer(), 9);
    // Null is accepted by both functions; the test passes when these calls simply return.
    Utilities::SetLayerRecursively(nullptr, 4);
    Utilities::SetLayerOnAllRecursive(nullptr, 4);
}

TEST(TypeLookups, EveryVehicle) {
    FakeTerms terms;
    using V = Static::VehicleType;
    // The weight is a text, not a number, because the lookup returns it ready for display, as in
    // "6.5".
    struct Row {
        V type;
        const char* term;
        const char* weight;
        const char* thumbnail;
    };
    // Display terms often differ from the member's name: Ferrari shows "Sports Car" and Beetle
    // shows "Little Bug", so the pairs have to be spelled out.
    const std::vector<Row> rows = {
        {V::Car, "City Car", "3", "thumb-car"},
        {V::StationWagon, "Station Wagon", "5", "thumb-stationwagon"},
        {V::Van, "Surfer Van", "6.5", "thumb-van"},
        {V::SchoolBus, "Schoolbus", "8.5", "thumb-schoolbus"},
        {V::MonsterTruck, "Monster Truck", "6", "thumb-monstertruck"},
        {V::DumpTruck, "Dump Truck", "12", "thumb-dumptruck"},
        {V::Vespa, "Vespa", "1", "thumb-vespa"},
        {V::OldCar, "Vintage Car", "5", "thumb-vintagecar"},
        {V::MiniCooper, "Mini", "4", "thumb-mini"},
        {V::IceCreamTruck, "Ice Cream Truck", "8", "thumb-icecream"},
        {V::Lorry, "Lorry", "8.5", "thumb-lorry"},
        {V::LondonBus, "London Bus", "11", "thumb-londonbus"},
        {V::Police, "Police Car", "7", "thumb-police"},
        {V::Taxi, "Taxi", "7.5", "thumb-taxi"},
        {V::Ferrari, "Sports Car", "5.5", "thumb-ferrari"},
        {V::Ape, "Tuk-Tuk", "2.5", "thumb-ape"},
        {V::Beetle, "Little Bug", "4.5", "thumb-beetle"},
        {V::WreckingBall, "Wrecking Ball", "17", "thumb-wreckingball"},
        {V::Chopper, "Chopper", "2", "thumb-chopper"},
        {V::PennyFarthing, "PennyFarthing", "1", "thumb-pennyfarthing"},
        {V::SUV, "SUV", "7.5", "thumb-suv"},
    };
    // Count is one past the last vehicle, which makes it the number of rows needed. A vehicle
    // added without a row stops the test here.
    ASSERT_EQ(rows.size(), static_cast<size_t>(V::Count));
    LogCapture cap;
    for (const Row& r : rows) {
        EXPECT_EQ(Utilities::GetVehicleDisplayStringForVehicleType(r.type), FakeTerms::Shown(r.term)) << r.term;
        EXPECT_EQ(Utilities::GetVehicleWeightStringForVehicleType(r.type), r.weight) << r.term;
        EXPECT_EQ(Utilities::GetThumbnailNameForVehicleType(r.type), r.thumbnail) << r.term;
    }
    // None of the 63 lookups above may fall into the error path.
    EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
}

TEST(TypeLookups, VehicleOutsideTheTable) {
    FakeTerms terms;
    using V = Static::VehicleType;
    // Just past the end, below the start and far outside the table.
    for (V bad : {V::Count, static_cast<V>(-1), static_cast<V>(300)}) {
        LogCapture cap;
        EXPECT_EQ(Utilities::GetVehicleDisplayStringForVehicleType(bad), "Vehicle");
        EXPECT_EQ(Utilities::GetVehicleWeightStringForVehicleType(bad), "Vehicle");
        // The name and weight lookups log one line each. The count is taken before the thumbnail
        // lookup, which logs a line of its own.
        EXPECT_EQ(cap.Count(LogLevel::Error), 2u);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cannot find vehicle string!"));
        // The icon falls back to an empty name, where the two texts fall back to "Vehicle".
        EXPECT_EQ(Utilities::GetThumbnailNameForVehicleType(bad), "");
    }
    LogCapture cap;
    Utilities::GetThumbnailNameForVehicleType(V::Count);
    Utilities::GetThumbnailNameForVehicleType(static_cast<V>(300));
    // The message prints the member's name where the value has one and the bare number where it
    // has none.
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cannot find vehicle icon for Count"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "Cannot find vehicle icon for 300"));
    // The fallback word is returned as it is, without asking for a localized term.
    EXPECT_TRUE(terms.asked.empty());
}

TEST(TypeLookups, EveryBoatAndAircraftWithTheirFallbacks) {
    FakeTerms terms;
    using S = Static::ShipType;
    // Numbers outside the ships are treated as TugBoat for both the name and the thumbnail, so a
    // caller cannot tell them from a real TugBoat.
    const std::vector<std::tuple<S, const char*, const char*>> ships = {
        {S::TugBoat, "Large Paddleboat", "thumb-paddlelarge"},
        {S::TugBoatSmall, "Small Paddleboat", "thumb-paddlesmall"},
        {S::Houseboat, "Houseboat", "thumb-houseboat"},
        {S::Hoverboat, "Hoverboat", "thumb-hoverboat"},
        {S::Yacht, "Yacht", "thumb-yacht"},
        {S::ContainerShip, "Cargo Ship", "thumb-cargoship"},
        {S::Count, "Large Paddleboat", "thumb-paddlelarge"},
        {static_cast<S>(9), "Large Paddleboat", "thumb-paddlelarge"},
        {static_cast<S>(-2), "Large Paddleboat", "thumb-paddlelarge"},
    };
    for (const auto& [type, term, thumbnail] : ships) {
        EXPECT_EQ(Utilities::GetShipDisplayStringForShipType(type), FakeTerms::Shown(term)) << static_cast<int>(type);
        EXPECT_EQ(Utilities::GetThumbnailNameForShipType(type), thumbnail) << static_cast<int>(type);
    }

    using A = Static::AirplaneType;
    // Aircraft fall back differently: the text is the plain word EMPTY, which is not localized,
    // while the thumbnail is that of the large paddleboat. The expected text is therefore stored
    // whole and not as a term.
    const std::vector<std::tuple<A, std::string, const char*>> planes = {
        {A::Biplane, FakeTerms::Shown("Biplane"), "thumb-biplane"},
        {A::Helicopter, FakeTerms::Shown("Helicopter"), "thumb-helicopter"},
        {A::Blimp, FakeTerms::Shown("Blimp"), "thumb-blimp"},
        {A::Count, "EMPTY", "thumb-paddlelarge"},
        {static_cast<A>(5), "EMPTY", "thumb-paddlelarge"},
        {static_cast<A>(-1), "EMPTY", "thumb-paddlelarge"},
    };
    for (const auto& [type, text, thumbnail] : planes) {
        EXPECT_EQ(Utilities::GetAirplaneDisplayStringForShipType(type), text) << static_cast<int>(type);
        EXPECT_EQ(Utilities::GetThumbnailNameForAirplaneType(type), thumbnail) << static_cast<int>(type);
    }
    EXPECT_EQ(Utilities::GetThumbnailNameForHydraulicEvent(), "thumb-hydraulic");
}

TEST(TypeLookups, WorldNamesOfLevelCategories) {
    FakeTerms terms;
    using C = LevelManager::LevelCategory;
    // Some categories ask for a term other than their own name: Snow shows "SnowDrift", Zen shows
    // "ZenGardens" and Tropical shows "TropicalParadise". Other, Sandbox, Count and numbers
    // outside the list have no world name and give an empty text.
    const std::vector<std::pair<C, std::string>> cases = {
        {C::Tutorial, FakeTerms::Shown("Tutorial")},   {C::Alpine, FakeTerms::Shown("Alpine")},
        {C::Desert, FakeTerms::Shown("Desert")},       {C::Snow, FakeTerms::Shown("SnowDrift")},
        {C::Ancient, FakeTerms::Shown("Ancient")},     {C::Funland, FakeTerms::Shown("Funland")},
        {C::Zen, FakeTerms::Shown("ZenGardens")},      {C::Other, ""},
        {C::Sandbox, ""},                              {C::Tropical, FakeTerms::Shown("TropicalParadise")},
        {C::Area51, FakeTerms::Shown("Area51")},       {C::Count, ""},
        {static_cast<C>(-1), ""},
    };
    for (const auto& [category, text] : cases)
        EXPECT_EQ(Utilities::GetDisplayStringForLevelCategory(category), text) << static_cast<int>(category);
}

}  // namespace
}  // namespace vz::game
