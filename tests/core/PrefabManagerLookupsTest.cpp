/*
 * Follows two kinds of lookup from name to asset. The first part takes vehicle, ship and airplane
 * types through Utilities to a template from the PrefabManager registry and to a thumbnail sprite,
 * including types outside the enumerations. The second part has GameResources load pictures from a
 * temporary resource folder and checks caching, refused names and the log line that goes with a
 * failure. Log captures matter throughout, since some failures must be reported and others must
 * stay quiet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameResources.h"
#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game {
namespace {

using V = Static::VehicleType;
using S = Static::ShipType;
using A = Static::AirplaneType;

class TemplateLookups : public vz::testing::EngineTest {};

// Checks that the sprite carries the requested name and a 128 by 128 texture. A failed ASSERT
// leaves only this helper, not the calling test, so the caller's loop goes on to the next type.
void ExpectThumbnail(const std::shared_ptr<Sprite>& sprite, const std::string& name) {
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->name(), name);
    ASSERT_TRUE(sprite->texture()) << name;
    EXPECT_EQ(sprite->texture()->width(), 128) << name;
    EXPECT_EQ(sprite->texture()->height(), 128) << name;
}

TEST_F(TemplateLookups, EveryVehicleTypeToItsTemplateAndThumbnail) {
    const std::vector<std::pair<V, std::string>> table = {
        {V::Car, "vehicleCar"},
        {V::StationWagon, "vehicleStationWagon"},
        {V::Van, "vehicleVan"},
        {V::SchoolBus, "vehicleSchoolbus"},
        {V::MonsterTruck, "vehicleMonsterTruck"},
        {V::DumpTruck, "vehicleDumpTruck"},
        {V::Vespa, "vehicleVespa"},
        {V::OldCar, "vehicleOldCar"},
        {V::MiniCooper, "vehicleMiniCooper"},
        {V::IceCreamTruck, "vehicleIceCreamTruck"},
        {V::Lorry, "vehicleLorry"},
        {V::LondonBus, "vehicleLondonBus"},
        {V::Police, "vehiclePolice"},
        {V::Taxi, "vehicleTaxi"},
        {V::Ferrari, "vehicleFerrari"},
        {V::Ape, "vehicleApe"},
        {V::Beetle, "vehicleBeetle"},
        {V::WreckingBall, "vehicleWreckingBall"},
        {V::Chopper, "vehicleChopper"},
        {V::PennyFarthing, "vehiclePennyFarthing"},
        {V::SUV, "vehicleSUV"},
    };
    // Ties the table to the enumeration: a vehicle type added without a row here fails the test at
    // once.
    ASSERT_EQ(table.size(), static_cast<size_t>(V::Count));
    vz::LogCapture cap;
    for (const auto& [type, field] : table) {
        // With the registry untouched, a template's name equals the name of the field that holds
        // it.
        EXPECT_EQ(Utilities::GetVehiclePrefabForVehicleType(type).name, field);
        ExpectThumbnail(Utilities::GetSpriteForVehicleType(type), Utilities::GetThumbnailNameForVehicleType(type));
    }
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u);
}

TEST_F(TemplateLookups, VehicleOutsideTheEnumerationIsNullWithItsLogLines) {
    // Covers the first value past the end, a negative one and one far beyond the end.
    for (V bad : {V::Count, static_cast<V>(-1), static_cast<V>(300)}) {
        vz::LogCapture cap;
        EXPECT_FALSE(Utilities::GetVehiclePrefabForVehicleType(bad));
        EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "Cannot find vehicle prefab!"));
        EXPECT_EQ(Utilities::GetSpriteForVehicleType(bad), nullptr);
        EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "Cannot find vehicle icon for "));
    }
    vz::LogCapture cap;
    Utilities::GetSpriteForVehicleType(V::Count);
    // The message ends with the name of the value, so Count appears as a word and not as a number.
    EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "Cannot find vehicle icon for Count"));
}

TEST_F(TemplateLookups, EveryBoatAndAircraftWithTheirFallbacks) {
    const std::vector<std::pair<S, std::string>> ships = {
        {S::TugBoat, "shipPaddleboatLarge"}, {S::TugBoatSmall, "shipPaddleboatSmall"},
        {S::Houseboat, "shipHouseBoat"},     {S::Hoverboat, "shipHoverboat"},
        {S::Yacht, "shipYacht"},             {S::ContainerShip, "shipContainerShip"},
    };
    for (const auto& [type, field] : ships) {
        EXPECT_EQ(Utilities::GetShipPrefabForVehicleType(type).name, field);
        ExpectThumbnail(Utilities::GetSpriteForShipType(type), Utilities::GetThumbnailNameForShipType(type));
    }
    const std::vector<std::pair<A, std::string>> planes = {
        {A::Biplane, "airshipBiplane"}, {A::Helicopter, "airshipHelicopter"}, {A::Blimp, "airshipBlimp"}};
    for (const auto& [type, field] : planes) {
        EXPECT_EQ(Utilities::GetAirshipPrefabForVehicleType(type).name, field);
        ExpectThumbnail(Utilities::GetSpriteForAirplaneType(type), Utilities::GetThumbnailNameForAirplaneType(type));
    }

    // Outside their enumerations: no template and no message; the large paddleboat's thumbnail.
    vz::LogCapture cap;
    for (S bad : {S::Count, static_cast<S>(9), static_cast<S>(-1)}) {
        EXPECT_FALSE(Utilities::GetShipPrefabForVehicleType(bad));
        ExpectThumbnail(Utilities::GetSpriteForShipType(bad), "thumb-paddlelarge");
    }
    for (A bad : {A::Count, static_cast<A>(5), static_cast<A>(-1)}) {
        EXPECT_FALSE(Utilities::GetAirshipPrefabForVehicleType(bad));
        ExpectThumbnail(Utilities::GetSpriteForAirplaneType(bad), "thumb-paddlelarge");
    }
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u);

    ExpectThumbnail(Utilities::GetSpriteForHydraulicEvent(), "thumb-hydraulic");
}

// The forward lookups hand out what the registry's fields hold now, not a fixed name.
TEST_F(TemplateLookups, ForwardLookupsReadTheRegistryFields) {
    // Points the taxi at another template and empties the yacht's field. A lookup built on fixed
    // names would still return the old ones.
    PrefabManager::Instance()->vehicleTaxi = Prefab{"vehicleCar"};
    PrefabManager::Instance()->shipYacht = Prefab{};
    EXPECT_EQ(Utilities::GetVehiclePrefabForVehicleType(V::Taxi).name, "vehicleCar");
    // An emptied field is passed on as it is: an empty Prefab tests as false.
    EXPECT_FALSE(Utilities::GetShipPrefabForVehicleType(S::Yacht));
}

// Gives each test a resource root of its own, a temporary directory with an empty "sprites"
// folder, so that the files a test writes are the only pictures there.
class PictureFiles : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(FileSystem::CreateFolder(dir.path() / "sprites"));
        AppPaths::SetResourceRoot(dir.path());
    }
    void TearDown() override {
        // The root is reset while the directory still exists; dir is a member and goes away only
        // after TearDown.
        AppPaths::SetResourceRoot({});
        EngineTest::TearDown();
    }
    // The name includes the extension, while the loaders are asked without it: "dot.png" is
    // written and "dot" is loaded.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / "sprites" / name, bytes));
    }
    vz::testing::TempDir dir;
};

TEST_F(PictureFiles, LoadsOncePerFileAndSharesTheResult) {
    Texture2D t(3, 2);
    t.Fill({10, 20, 30, 255});
    Write("dot.png", t.EncodeToPNG());
    auto first = GameResources::LoadSprite("dot");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture()->width(), 3);
    EXPECT_EQ(first->name(), "dot");
    // Compares pointers, not contents: a second request must return the same sprite, and the
    // texture lookup the very texture that sprite holds.
    EXPECT_EQ(GameResources::LoadSprite("dot"), first);
    EXPECT_EQ(GameResources::LoadTexture("dot"), first->texture());
}

TEST_F(PictureFiles, BadNamesMissingAndCorruptFilesAreNullWithALogLine) {
    // Begins like a PNG but holds no image, so the file is found and fails only when it is
    // decoded.
    Write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3, 4});
    // A valid picture at the place "../sprites/secret" leads to, so a null result must come from
    // the refusal and not from a missing file.
    Write("secret.png", Texture2D(1, 1).EncodeToPNG());
    struct Case {
        std::string name;
        const char* line;
    };
    // Well-formed names reach the disk and fail there as missing or unreadable. Names with a path,
    // a dot or nothing in them are refused.
    const std::vector<Case> cases = {
        {"nothere", "missing"},      {"broken", "not a readable image"}, {"../sprites/secret", "Refusing"},
        {"/etc/passwd", "Refusing"}, {"", "Refusing"},                   {"a.b", "Refusing"},
    };
    for (const Case& c : cases) {
        vz::LogCapture cap;
        EXPECT_EQ(GameResources::LoadSprite(c.name), nullptr) << c.name;
        EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, c.line)) << c.name;
    }
    // A failure is remembered: asking again reads nothing and says nothing more.
    vz::LogCapture cap;
    // Relies on the loop above having asked for "nothere" through LoadSprite; the remembered
    // failure holds for LoadTexture too.
    EXPECT_EQ(GameResources::LoadTexture("nothere"), nullptr);
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u);
}

// The manual's pictures come from their own folder, named "Manual/<name>"; that folder alone is
// reachable by a prefix, and a missing one can be asked for quietly.
TEST_F(PictureFiles, ManualPicturesComeFromTheManualFolderOnly) {
    ASSERT_TRUE(FileSystem::CreateFolder(dir.path() / "Manual"));
    ASSERT_TRUE(FileSystem::CreateFolder(dir.path() / "terms"));
    Texture2D wide(5, 2);
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / "Manual" / "deck.png", wide.EncodeToPNG()));
    // A readable picture in a folder other than "Manual", so that "terms/x" below can fail only
    // because of its prefix.
    ASSERT_TRUE(FileSystem::WriteFileAtomic(dir.path() / "terms" / "x.png", wide.EncodeToPNG()));
    // Has the same name as the manual's picture but is 1 wide instead of 5, so the width tells
    // which file was loaded.
    Write("deck.png", Texture2D(1, 1).EncodeToPNG());

    auto manual = GameResources::LoadTexture("Manual/deck");
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->width(), 5) << "the manual's file, not the sprite of the same name";
    EXPECT_EQ(GameResources::LoadTexture("deck")->width(), 1);

    // Covers a step up to another folder, an empty name, a subfolder, another prefix, different
    // letter case, an extension and a doubled slash.
    for (const char* refused : {"Manual/../sprites/deck", "Manual/", "Manual/sub/deck", "terms/x", "manual/deck",
                                "Manual/deck.png", "Manual//deck"}) {
        vz::LogCapture cap;
        EXPECT_EQ(GameResources::LoadTexture(refused), nullptr) << refused;
        EXPECT_TRUE(cap.Contains(vz::LogLevel::Error, "Refusing")) << refused;
    }
    vz::LogCapture cap;
    // The name is well formed, so it is not refused; the file just does not exist, and this
    // variant returns null without a log line.
    EXPECT_EQ(GameResources::LoadTextureIfPresent("Manual/absent"), nullptr);
    EXPECT_EQ(cap.lines().size(), 0u) << "a missing picture asked for quietly says nothing";
    // The quiet variant shares its results with LoadTexture: the same pointer comes back.
    EXPECT_EQ(GameResources::LoadTextureIfPresent("Manual/deck"), manual);
}

}  // namespace
}  // namespace vz::game
