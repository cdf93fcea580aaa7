/*
 * Checks that template names, craft types, thumbnails and shared materials agree, by asking the
 * registry singleton and comparing its answers. The main path is a round trip: a type becomes a
 * template through Utilities, and the registry has to turn that template back into the same type
 * or its thumbnail. Other tests overwrite registry fields, load scenes or reset the engine and
 * then ask again, which separates state held by one instance from materials that outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

using V = Static::VehicleType;
using S = Static::ShipType;
using A = Static::AirplaneType;

class PrefabRegistry : public vz::testing::EngineTest {
protected:
    // Asks for the instance on each call instead of caching it, because a test may reset the
    // engine and a pointer taken earlier would then be stale.
    PrefabManager* Manager() { return PrefabManager::Instance(); }

    std::vector<V> Vehicles() {
        std::vector<V> all;
        // Counts from 0 up to Count, so a type added before Count joins the round trips with no
        // edit here. This relies on the enumerators being contiguous from zero with Count last.
        for (int i = 0; i < static_cast<int>(V::Count); ++i) all.push_back(static_cast<V>(i));
        return all;
    }
    std::vector<S> Ships() {
        std::vector<S> all;
        for (int i = 0; i < static_cast<int>(S::Count); ++i) all.push_back(static_cast<S>(i));
        return all;
    }
    std::vector<A> Airplanes() {
        std::vector<A> all;
        for (int i = 0; i < static_cast<int>(A::Count); ++i) all.push_back(static_cast<A>(i));
        return all;
    }
};

// A field and its template share one name, and creating the registry is all it takes to register
// every one of them.
TEST_F(PrefabRegistry, EveryTemplateFieldNamesARegisteredTemplateOfItsOwnName) {
    PrefabManager* m = Manager();
    // Pins the size of the table, so adding or removing a template field means changing this
    // number too.
    ASSERT_EQ(PrefabManager::TemplateFields().size(), 80u);
    for (const auto& [name, field] : PrefabManager::TemplateFields()) {
        // The table holds pointers to members, so the same entry can be applied to whichever
        // instance is current.
        EXPECT_EQ((m->*field).name, name);
        EXPECT_TRUE(TemplateRegistry::Has(name)) << name;
    }
}

TEST_F(PrefabRegistry, ReverseLookupsGiveBackEveryTypeForItsOwnTemplate) {
    PrefabManager* m = Manager();
    for (V type : Vehicles()) {
        Prefab p = Utilities::GetVehiclePrefabForVehicleType(type);
        EXPECT_EQ(m->GetVehicleTypeForPrefab(p), type) << p.name;
        EXPECT_FALSE(m->IsPrefabAirplane(p)) << p.name;
    }
    for (S type : Ships()) {
        Prefab p = Utilities::GetShipPrefabForVehicleType(type);
        EXPECT_EQ(m->GetShipTypeForPrefab(p), type) << p.name;
        EXPECT_FALSE(m->IsPrefabAirplane(p)) << p.name;
    }
    for (A type : Airplanes()) {
        Prefab p = Utilities::GetAirshipPrefabForVehicleType(type);
        EXPECT_EQ(m->GetAirplaneTypeForPrefab(p), type) << p.name;
        EXPECT_TRUE(m->IsPrefabAirplane(p)) << p.name;
    }
}

TEST_F(PrefabRegistry, TemplatesOfAnotherKindGiveTheDefaults) {
    PrefabManager* m = Manager();
    struct Case {
        Prefab go;
        const char* why;
    };
    const std::vector<Case> cases = {
        {m->shipCruiseShip, "the cruise ship has no type"},
        {m->road, "a piece"},
        {Prefab{}, "the empty reference"},
        {Prefab{"vehiclecar"}, "names compare with their case"},
    };
    for (const Case& c : cases) {
        // A template that matches no field of a kind gets a fixed type instead of an error: Car,
        // TugBoat or Biplane.
        EXPECT_EQ(m->GetVehicleTypeForPrefab(c.go), V::Car) << c.why;
        EXPECT_EQ(m->GetShipTypeForPrefab(c.go), S::TugBoat) << c.why;
        EXPECT_EQ(m->GetAirplaneTypeForPrefab(c.go), A::Biplane) << c.why;
        // Biplane is also the answer for a template that is no airplane, so callers need this
        // separate query to tell a real biplane from a miss.
        EXPECT_FALSE(m->IsPrefabAirplane(c.go)) << c.why;
        auto sprite = m->GetSpriteForPrefab(c.go);
        // The next line dereferences the sprite, so a null one has to end the test here.
        ASSERT_TRUE(sprite) << c.why;
        EXPECT_EQ(sprite->name(), "thumb-car") << c.why;
    }
    // Real craft templates asked of another kind's lookup count as misses too: a yacht is no
    // vehicle and gives Car.
    EXPECT_EQ(m->GetVehicleTypeForPrefab(m->shipYacht), V::Car);
    EXPECT_EQ(m->GetShipTypeForPrefab(m->airshipBlimp), S::TugBoat);
    EXPECT_EQ(m->GetAirplaneTypeForPrefab(m->vehicleSUV), A::Biplane);
}

TEST_F(PrefabRegistry, EveryCraftTemplateHasTheThumbnailOfItsType) {
    PrefabManager* m = Manager();
    auto check = [&](const Prefab& p, const std::string& thumbnail) {
        auto sprite = m->GetSpriteForPrefab(p);
        // Inside a lambda this assertion returns from the lambda only, so a missing sprite skips
        // its own name check and the loops go on with the next type.
        ASSERT_TRUE(sprite) << p.name;
        EXPECT_EQ(sprite->name(), thumbnail) << p.name;
    };
    for (V type : Vehicles())
        check(Utilities::GetVehiclePrefabForVehicleType(type), Utilities::GetThumbnailNameForVehicleType(type));
    for (S type : Ships()) check(Utilities::GetShipPrefabForVehicleType(type), Utilities::GetThumbnailNameForShipType(type));
    for (A type : Airplanes())
        check(Utilities::GetAirshipPrefabForVehicleType(type), Utilities::GetThumbnailNameForAirplaneType(type));
}

// The lookups read the fields as they are now, in their stated order: a field set to another
// template moves that template's answer, and the first field in the order wins a tie.
TEST_F(PrefabRegistry, ReverseLookupsCompareWithTheFieldsInTheirOrder) {
    PrefabManager* m = Manager();
    const Prefab suv = m->vehicleSUV;
    // Now the Car and SUV fields both name the SUV template. Car is compared first, so the answer
    // changes from SUV to Car.
    m->vehicleCar = suv;
    EXPECT_EQ(m->GetVehicleTypeForPrefab(suv), V::Car);
    // This template is nothing but a name written into a field, which is enough for the lookup to
    // answer Police.
    m->vehiclePolice = Prefab{"someOtherTemplate"};
    EXPECT_EQ(m->GetVehicleTypeForPrefab(Prefab{"someOtherTemplate"}), V::Police);

    m->shipYacht = m->shipHoverboat;  // Hoverboat comes before Yacht
    EXPECT_EQ(m->GetShipTypeForPrefab(m->shipHoverboat), S::Hoverboat);
    m->airshipHelicopter = m->airshipBlimp;  // Blimp comes before Helicopter
    EXPECT_EQ(m->GetAirplaneTypeForPrefab(m->airshipBlimp), A::Blimp);

    m->shipContainerShip = m->vehicleTaxi;  // vehicles are tested first for the thumbnail
    EXPECT_EQ(m->GetSpriteForPrefab(m->vehicleTaxi)->name(), "thumb-taxi");
}

TEST_F(PrefabRegistry, SurvivesSceneLoadsAndStartsTheBridgeAtFullContrast) {
    SceneManager::RegisterScene("PrefabTestA", [](Scene&) { GameObject::Create("a"); });
    SceneManager::RegisterScene("PrefabTestB", [](Scene&) { GameObject::Create("b"); });
    SceneManager::LoadSceneNow("PrefabTestA", LoadSceneMode::Single);

    PrefabManager* m = Manager();
    // Set away from 1 before the frame runs, so reading 1.0 afterwards means that the frame wrote
    // the contrast.
    m->defaultColorMaterialBridge->SetFloat("_Contrast", 0.25f);
    Frames(1);
    EXPECT_FLOAT_EQ(m->defaultColorMaterialBridge->GetFloat("_Contrast"), 1.0f);

    // Checking the handle after the load, and then comparing it with Instance(), shows that the
    // registry was neither destroyed nor replaced by a second one.
    Handle<PrefabManager> kept(m);
    SceneManager::LoadSceneNow("PrefabTestB", LoadSceneMode::Single);
    Frames(1);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    ASSERT_TRUE(kept.get());
    EXPECT_EQ(PrefabManager::Instance(), kept.get());
}

TEST_F(PrefabRegistry, SharedMaterialsAreOneObjectForEveryRegistry) {
    PrefabManager* first = Manager();
    auto bridge = first->defaultColorMaterialBridge;
    ASSERT_TRUE(bridge);
    EXPECT_EQ(bridge->shader()->name(), "Game/Bridge");
    // From here on the pointer in first is stale. The bridge material was taken out beforehand, so
    // it can still be compared.
    vz::MainLoop::ResetEngine();
    // A later registry, after every object is gone, still hands out the same materials, so a value
    // the settings set on the bridge material reaches pieces made before and after.
    EXPECT_EQ(Manager()->defaultColorMaterialBridge, bridge);
    EXPECT_TRUE(Manager()->lineTextureDashed);
    EXPECT_EQ(Manager()->dashedLineMaterial->mainTexture(), Manager()->lineTextureDashed);
}

TEST_F(PrefabRegistry, SpritesCursorsColoursAndTheAnchorSurfaceAreSet) {
    PrefabManager* m = Manager();
    for (const auto& sprite : {m->spriteAnchorNormal, m->spriteAnchorFixed, m->spriteAnchorSplit})
        EXPECT_TRUE(sprite);
    for (const auto& cursor : {m->mouseCursorNormal, m->mouseCursorMove, m->mouseCursorDelete, m->mouseCursorSelectToggle})
        EXPECT_TRUE(cursor);
    EXPECT_EQ(m->whiteColor, Color::white());
    EXPECT_EQ(m->yellowColor, Color::yellow());
    // Only the sign matters: the bounciness can be tuned without touching this test as long as it
    // stays above zero.
    EXPECT_GT(m->anchorBouncyMaterial.bounciness, 0.0f);
}

}  // namespace
}  // namespace vz::game
