/*
 * Checks the blueprint templates: which one a vehicle, ship or airship type selects, and that each
 * template is a still drawing with one chalk line per collider. Chosen drawings are also
 * instantiated next to the playable object they stand for, and the two are compared by collider
 * count, trigger count and covered area. The last test looks at the pixels of the two generated
 * chalk textures. Everything is read from the BlueprintPrefabManager singleton, and the objects
 * made from it are destroyed right after use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/math/Rect.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "levels/LayoutManager.h"
#include "support/EngineFixture.h"
#include "world/BlueprintLineMaker.h"
#include "world/BlueprintPrefabManager.h"

namespace vz::game {
namespace {

using Manager = BlueprintPrefabManager;
using V = Static::VehicleType;
using S = Static::ShipType;
using A = Static::AirplaneType;

class BlueprintPrefabManagerTest : public vz::testing::EngineTest {};

TEST_F(BlueprintPrefabManagerTest, TypesPickTheirTemplatesAndOtherValuesNone) {
    const Manager& m = *Manager::Instance();
    const struct {
        // Each row pairs the lookup's answer with the template field it should equal. Count and a
        // cast -1 lie outside the types and must give an empty Prefab, so a caller can test the
        // result before instantiating it.
        Prefab got;
        Prefab want;
    } rows[] = {
        {m.GetPrefabForVehicleType(V::Car), m.vehicleCar},
        {m.GetPrefabForVehicleType(V::Vespa), m.vehicleVespa},
        {m.GetPrefabForVehicleType(V::IceCreamTruck), m.vehicleIceCreamTruck},
        {m.GetPrefabForVehicleType(V::LondonBus), m.vehicleLondonBus},
        {m.GetPrefabForVehicleType(V::Beetle), m.vehicleBettle},
        {m.GetPrefabForVehicleType(V::SUV), m.vehicleSUV},
        {m.GetPrefabForVehicleType(V::Count), {}},
        {m.GetPrefabForVehicleType(static_cast<V>(-1)), {}},
        {m.GetPrefabForShipType(S::TugBoat), m.shipPaddleboatLarge},
        {m.GetPrefabForShipType(S::TugBoatSmall), m.shipPaddleboatSmall},
        {m.GetPrefabForShipType(S::Yacht), m.shipYacht},
        {m.GetPrefabForShipType(S::ContainerShip), m.shipContainerShip},
        {m.GetPrefabForShipType(S::Count), {}},
        {m.GetPrefabForAirshipType(A::Biplane), m.airshipBiplane},
        {m.GetPrefabForAirshipType(A::Helicopter), m.airshipHelicopter},
        {m.GetPrefabForAirshipType(A::Blimp), m.airshipBlimp},
        {m.GetPrefabForAirshipType(A::Count), {}},
    };
    for (const auto& r : rows) EXPECT_EQ(r.got, r.want) << r.want.name;
    // Every vehicle type has a template of its own.
    std::vector<std::string> names;
    // Walks the enum by number, which relies on its values running from 0 up to Count without
    // gaps. It covers the types not listed above and catches two of them sharing one template.
    for (int t = 0; t < static_cast<int>(V::Count); ++t) {
        const Prefab p = m.GetPrefabForVehicleType(static_cast<V>(t));
        EXPECT_TRUE(p);
        EXPECT_EQ(std::count(names.begin(), names.end(), p.name), 0) << p.name;
        names.push_back(p.name);
    }
}

// Inactive children are included, as they are when the line maker collects its shapes; otherwise
// the two counts could differ.
int Shapes(const GameObject* go) { return static_cast<int>(go->GetComponentsInChildren<Collider2D>(true).size()); }

TEST_F(BlueprintPrefabManagerTest, EveryTemplateIsABareDrawingOutliningItsShapes) {
    const Manager& m = *Manager::Instance();
    // The list yields a name and a member pointer for each template, so an entry added there is
    // tested without a change here.
    for (const auto& [field, member] : Manager::TemplateFields()) {
        GameObject* drawing = (m.*member).Instantiate();
        ASSERT_NE(drawing, nullptr) << field;
        auto* maker = drawing->GetComponent<BlueprintLineMaker>();
        ASSERT_NE(maker, nullptr) << field;
        EXPECT_GT(Shapes(drawing), 0) << field;
        EXPECT_EQ(static_cast<int>(maker->vectorLines.size()), Shapes(drawing)) << field;
        EXPECT_EQ(drawing->GetComponentInChildren<Rigidbody2D>(true), nullptr) << field << " must not move";
        DestroyImmediate(drawing);
    }
}

// The world box around every built shape.
Rect Extent(const std::vector<Collider2D*>& shapes) {
    // The first box is taken as it is, because joining it to the default Rect would pull the
    // origin in: a single shape from (3, 3) to (4, 4) would appear to start at (0, 0).
    bool first = true;
    Rect out{};
    for (const Collider2D* c : shapes) {
        // A collider that built no shape has no ground to cover, so its bounds are left out. If
        // nothing remains, the default Rect is returned.
        if (c->shapeCount() == 0) continue;
        const Rect r = c->bounds();
        out = first ? r
                    : Rect::MinMaxRect(std::min(out.xMin(), r.xMin()), std::min(out.yMin(), r.yMin()),
                                       std::max(out.xMax(), r.xMax()), std::max(out.yMax(), r.yMax()));
        first = false;
    }
    return out;
}

// Where a shape lies in the world, as its bounds say: the copy must cover the same ground.
TEST_F(BlueprintPrefabManagerTest, ADrawingCarriesTheShapesOfTheObjectItStandsFor) {
    const Manager& m = *Manager::Instance();
    const PrefabManager& play = *PrefabManager::Instance();
    // A sample of templates, each with the playable prefab it copies. The layout has no field of
    // its own in PrefabManager, so its source is named by the path LayoutManager gives for a 4
    // wide middle piece.
    const struct {
        Prefab blueprint;
        Prefab source;
    } rows[] = {{m.vehicleSchoolBus, play.vehicleSchoolbus}, {m.vehicleWreckingBall, play.vehicleWreckingBall},
                {m.flagNormal, play.targetFlag},          {m.sceneryRamp, play.ramp},
                {m.shipYacht, play.shipYacht},            {m.layout4m, {LayoutManager::LayoutPathForThemeAndWidth(Static::Theme::Sandbox, Static::TerrainType::Middle, 4.0f)}}};
    for (const auto& r : rows) {
        GameObject* source = r.source.Instantiate();
        GameObject* drawing = r.blueprint.Instantiate();
        ASSERT_TRUE(source && drawing) << r.blueprint.name;
        auto want = source->GetComponentsInChildren<Collider2D>(true);
        auto got = drawing->GetComponentsInChildren<Collider2D>(true);
        ASSERT_EQ(got.size(), want.size()) << r.blueprint.name;
        // Source triggers are added and copied ones subtracted, so 0 means equal numbers: two on
        // each side give 2 - 2. Which shape is the trigger is not compared.
        int triggers = 0;
        for (auto* c : want) triggers += c->isTrigger();
        for (auto* c : got) triggers -= c->isTrigger();
        EXPECT_EQ(triggers, 0) << r.blueprint.name;
        const Rect a = Extent(want), b = Extent(got);
        // Every edge may differ by up to 0.02 world units, which leaves room for rounding in the
        // copied shapes.
        EXPECT_NEAR(a.xMin(), b.xMin(), 0.02f) << r.blueprint.name;
        EXPECT_NEAR(a.yMin(), b.yMin(), 0.02f) << r.blueprint.name;
        EXPECT_NEAR(a.xMax(), b.xMax(), 0.02f) << r.blueprint.name;
        EXPECT_NEAR(a.yMax(), b.yMax(), 0.02f) << r.blueprint.name;
        // Both are removed at once, so that objects from one row are not left standing in the
        // scene for the next.
        DestroyImmediate(source);
        DestroyImmediate(drawing);
    }
}

TEST_F(BlueprintPrefabManagerTest, ChalkTexturesAreGrainyAndOnlyTheDashedOneHasGaps) {
    const Manager& m = *Manager::Instance();
    for (const auto& t : {m.chalkLineTexture, m.chalkDashedTexture}) {
        ASSERT_NE(t, nullptr);
        // The texture is repeated along a line, so it has to wrap; clamping would smear its last
        // column over the rest.
        EXPECT_EQ(t->wrapMode(), TextureWrapMode::Repeat);
    }
    // Counts the columns in which no pixel has any alpha. A single faint pixel is enough to make a
    // column count as drawn, so grain in the solid line does not pass for a gap.
    auto clearColumns = [](const Texture2D& t) {
        int clear = 0;
        for (int x = 0; x < t.width(); ++x) {
            bool any = false;
            for (int y = 0; y < t.height(); ++y) any |= t.GetPixel(x, y).a > 0.0f;
            clear += !any;
        }
        return clear;
    };
    EXPECT_EQ(clearColumns(*m.chalkLineTexture), 0);
    // The gaps must take up more than a quarter of the width: a texture 64 wide would need at
    // least 17 clear columns.
    EXPECT_GT(clearColumns(*m.chalkDashedTexture), m.chalkDashedTexture->width() / 4);
    // Same pixels on every run.
    EXPECT_EQ(Manager::MakeChalkTexture(true)->GetPixels32(), m.chalkDashedTexture->GetPixels32());
}

}  // namespace
}  // namespace vz::game
