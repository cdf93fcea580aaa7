/*
 * Creates terrain, events and scenery through CreatorManager's static calls and checks that the
 * requested type picks the right template and settings. A result is recognised by its object name,
 * which ends in "(Clone)", or by the prefab pointer that its event component holds, which is
 * compared with the field of the shared PrefabManager. Requests without a template give null. The
 * last test takes the other way in: a LegayTerrainLoader sits in the scene and builds its piece by
 * itself once a frame runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PrefabManager.h"
#include "creator/CreatorManager.h"
#include "creator/LegayTerrainLoader.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"
#include "levels/TerrainComponent.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using Scenery = Static::SceneryType;

class CreatorFactoriesTest : public vz::testing::EngineTest {
protected:
    // The engine's own set-up comes first, then the prefab registry is brought up, so a test body
    // can read its prefab fields and call the factories straight away.
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
    }
    // Null becomes "none", so a table row can expect a refused type in the same way as a created
    // one, without a crash on name().
    static std::string TemplateOf(GameObject* go) { return go ? go->name() : "none"; }
};

TEST_F(CreatorFactoriesTest, TerrainPiecesTakeTheirRoleFromTheRequestedType) {
    GameObject* start = CreatorManager::CreateTerrainOfTypeAndTheme(Static::TerrainType::Start, Static::Theme::Desert, 2);
    GameObject* end = CreatorManager::CreateTerrainOfTypeAndTheme(Static::TerrainType::End, Static::Theme::Desert, 2);
    GameObject* middle = CreatorManager::CreateTerrainOfTypeAndTheme(Static::TerrainType::Middle, Static::Theme::Desert, 2);
    // Stops the test on a null piece, because the checks below dereference all three.
    ASSERT_TRUE(start && end && middle);
    // Start and End share one template. What tells them apart is the TerrainComponent: the end
    // piece is flipped and has the role Right.
    EXPECT_EQ(start->name(), end->name());
    EXPECT_FALSE(start->GetComponent<TerrainComponent>()->flip);
    EXPECT_TRUE(end->GetComponent<TerrainComponent>()->flip);
    EXPECT_EQ(end->GetComponent<TerrainComponent>()->terrainType, TerrainComponent::TerrainType::Right);
    EXPECT_EQ(middle->GetComponent<TerrainComponent>()->terrainType, TerrainComponent::TerrainType::Middle);
    // Asking by width 8 yields the layout named 16, so the number in a template's name must not be
    // taken for the width to pass.
    EXPECT_EQ(TemplateOf(CreatorManager::CreateTerrainOfTypeAndThemeAndWidth(Static::TerrainType::Middle,
                                                                             Static::Theme::Desert, 8.0f)),
              "LayoutsColliders/DesertWinds/Layout_DesertWinds_16(Clone)");

    // The capture starts only now, so the error count covers the two failing requests below and
    // nothing from the pieces made above.
    LogCapture cap;
    // Neither index 50 nor, further down, width 60 has a template. The answer is null and not some
    // substitute piece, so callers have to check the result.
    EXPECT_EQ(CreatorManager::CreateTerrainOfTypeAndTheme(Static::TerrainType::Start, Static::Theme::Desert, 50), nullptr);
    EXPECT_EQ(CreatorManager::CreateTerrainOfTypeAndThemeAndWidth(Static::TerrainType::Middle, Static::Theme::Sandbox,
                                                                  60.0f),
              nullptr);
    EXPECT_EQ(cap.Count(LogLevel::Error), 3u);  // the registry's "NOT FOUND: " once, the factory's line twice
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "No template found for the terrain layout"));
}

TEST_F(CreatorFactoriesTest, EventsGetTheTemplateOfTheirType) {
    // The factory returns the event object, not the van: the component merely refers to the prefab
    // of the vehicle. Ships work the same way below.
    GameObject* van = CreatorManager::CreateVehicle(Static::VehicleType::Van);
    EXPECT_EQ(van->GetComponent<EventVehicleScript>()->vehiclePrefab, PrefabManager::Instance()->vehicleVan);
    GameObject* ship = CreatorManager::CreateShip(Static::ShipType::Houseboat);
    EXPECT_EQ(ship->GetComponent<EventShip>()->shipPrefab, PrefabManager::Instance()->shipHouseBoat);
    // Aircraft have no event of their own. They reuse the ship event, with the aircraft's prefab
    // in shipPrefab, so a change to EventShip affects both.
    GameObject* plane = CreatorManager::CreateAirplane(Static::AirplaneType::Helicopter);
    EXPECT_EQ(plane->name(), "eventShip(Clone)");
    EXPECT_EQ(plane->GetComponent<EventShip>()->shipPrefab, PrefabManager::Instance()->airshipHelicopter);
    // The event is created at the default position; putting it in its place is left to the caller.
    EXPECT_EQ(plane->transform()->position(), (Vector3{}));
}

TEST_F(CreatorFactoriesTest, SceneryByType) {
    // The three rock types map to one template, so the type cannot be read back from the created
    // object. The two cast values match no template and must give null.
    const struct {
        Scenery type;
        const char* name;
    } rows[] = {
        {Scenery::Rock_1, "underwaterRock1(Clone)"}, {Scenery::Rock_2, "underwaterRock1(Clone)"},
        {Scenery::Rock_3, "underwaterRock1(Clone)"}, {Scenery::Ramp, "ramp(Clone)"},
        {Scenery::Platform, "platformBase2(Clone)"}, {Scenery::HotAirBalloon, "hotAirBalloon(Clone)"},
        {Scenery::BrickPile, "brickPile(Clone)"},    {Scenery::TopArch, "topArch(Clone)"},
        {Scenery::RockPile, "rockPile(Clone)"},      {static_cast<Scenery>(9), "none"},
        {static_cast<Scenery>(-1), "none"},
    };
    for (const auto& row : rows) EXPECT_EQ(TemplateOf(CreatorManager::CreateScenery(row.type)), row.name);
}

TEST_F(CreatorFactoriesTest, ASceneTerrainStandInClampsItsIndexAndBuildsInItsPlace) {
    // Indices 0 to 5 select numbered pieces whose name is one higher, so 0 gives "_01" and 5 gives
    // "_06". Below that range the index becomes 0, above it 5, as for 6 and 97. The values 98 and
    // 99 are exempt from the clamp and select the flat and the tunnel piece.
    const struct {
        int index, clamped;
        const char* piece;
    } rows[] = {{-3, 0, "_01"}, {0, 0, "_01"}, {5, 5, "_06"}, {6, 5, "_06"}, {97, 5, "_06"}, {98, 98, "_flat"},
                {99, 99, "_Tunnel_01100"}};
    for (const auto& row : rows) {
        GameObject* holder = GameObject::Create("holder");
        // The holder stands away from the origin to tell local from world coordinates. A piece put
        // at (2, 1, 0) in world space would have the local position (-98, 1, 0) and fail the last
        // check.
        holder->transform()->SetPosition({100.0f, 0.0f, 0.0f});
        GameObject* stand = GameObject::Create("stand", holder->transform());
        stand->transform()->SetLocalPosition({2.0f, 1.0f, 0.0f});
        auto* loader = stand->AddComponent<LegayTerrainLoader>();
        // The index is set after the component is added but before the first frame, which is when
        // the loader clamps it and builds the piece.
        loader->index = row.index;
        Frames(1);
        EXPECT_EQ(loader->index, row.clamped);
        ASSERT_EQ(holder->transform()->childCount(), 2);
        GameObject* piece = holder->transform()->GetChild(1)->gameObject();
        // Searches within the name, because a template name can carry a folder in front, as the
        // desert layout in the first test does.
        EXPECT_NE(piece->name().find(std::string("Layout_AlpineMeadows") + row.piece + "(Clone)"), std::string::npos)
            << piece->name();
        EXPECT_EQ(piece->transform()->localPosition(), (Vector3{2.0f, 1.0f, 0.0f}));
        // Each row cleans up its holder and runs a frame, so the next one starts without
        // leftovers.
        Destroy(holder);
        Frames(1);
    }
}

}  // namespace
}  // namespace vz::game
