#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "pieces/AnchorBehaviourScript.h"
#include "support/EngineFixture.h"

namespace vz::game {
namespace {

class Templates : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = PrefabManager::Instance();
    }

    // The world-space box round everything a hierarchy draws.
    static Bounds DrawnBounds(GameObject* go) {
        Bounds all;
        bool first = true;
        for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) {
            if (first) {
                all = r->bounds();
                first = false;
            } else {
                all.Encapsulate(r->bounds());
            }
        }
        return all;
    }

    PrefabManager* manager = nullptr;
};

// Roots the subsystems fill in themselves (the ghost terrain once it has its outline): nothing to draw yet.
const std::set<std::string> kEmptyRoots = {"verletRopePrefab", "verletCablePrefab", "levelObject", "ghostTerrain",
                                           "twitterAuthenticationUI"};

TEST_F(Templates, EveryTemplateBuildsADrawableTreeWithoutComplaint) {
    for (const auto& [name, field] : PrefabManager::TemplateFields()) {
        vz::LogCapture cap;
        GameObject* go = (manager->*field).Instantiate();
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), std::string(name) + "(Clone)");
        EXPECT_EQ(cap.Count(vz::LogLevel::Error), 0u) << name;
        EXPECT_EQ(cap.Count(vz::LogLevel::Warning), 0u) << name;

        auto renderers = go->GetComponentsInChildren<Renderer>(true);
        if (kEmptyRoots.count(std::string(name))) continue;
        EXPECT_FALSE(renderers.empty()) << name;
        for (MeshFilter* f : go->GetComponentsInChildren<MeshFilter>(true)) {
            ASSERT_TRUE(f->sharedMesh()) << name;
            EXPECT_GT(f->sharedMesh()->vertexCount(), 0) << name << " " << f->gameObject()->name();
            EXPECT_TRUE(f->sharedMesh()->isDrawable()) << name;
        }
        Bounds b = DrawnBounds(go);
        EXPECT_TRUE(std::isfinite(b.size().x) && std::isfinite(b.size().y)) << name;
    }
}

// The pieces stretch their mesh child to their length, so the template's must be one unit along x,
// centred on the piece. (A suspension arc draws nothing itself: its segments do.)
TEST_F(Templates, PiecesAndDebrisHaveAUnitLongMeshChild) {
    for (const char* name : {"road", "segment", "segmentStrong", "piston", "rope", "cableStrong",
                             "suspensionSegment", "staticRoad", "roadBroken", "segmentBroken", "segmentStrongBroken",
                             "pistonBroken", "ropeBroken", "cableStrongBroken"}) {
        GameObject* go = Prefab{name}.Instantiate();
        ASSERT_NE(go, nullptr) << name;
        GameObject* mesh = Utilities::FindChildWithName(go, "mesh");
        ASSERT_NE(mesh, nullptr) << name;
        ASSERT_TRUE(mesh->GetComponent<MeshFilter>()) << name;
        Bounds b = mesh->GetComponent<MeshFilter>()->sharedMesh()->bounds();
        EXPECT_NEAR(b.size().x, 1.0f, 1e-5f) << name;
        EXPECT_NEAR(b.center.x, 0.0f, 1e-5f) << name;
        EXPECT_GT(b.size().y, 0.0f) << name;
    }
}

// Where the pieces register a template of their own, theirs is the one the registry builds.
TEST_F(Templates, ThePiecesOwnAnchorWins) {
    GameObject* go = manager->anchor.Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<AnchorBehaviourScript>(), nullptr);
}

// Every wheel of a vehicle stands on one ground line, so it drives level; the body stays above it.
TEST_F(Templates, VehiclesStandLevelOnTheirWheels) {
    for (int i = 0; i < static_cast<int>(Static::VehicleType::Count); ++i) {
        Prefab p = Utilities::GetVehiclePrefabForVehicleType(static_cast<Static::VehicleType>(i));
        GameObject* go = p.Instantiate();
        ASSERT_NE(go, nullptr) << p.name;
        EXPECT_TRUE(go->CompareTag("Vehicle")) << p.name;
        std::vector<GameObject*> wheels = Utilities::FindChildrenWithTag(go, "Wheel");
        ASSERT_GE(wheels.size(), 2u) << p.name;
        const float ground = DrawnBounds(wheels.front()).min().y;
        for (GameObject* w : wheels) EXPECT_NEAR(DrawnBounds(w).min().y, ground, 1e-3f) << p.name;
        EXPECT_GE(DrawnBounds(go).min().y, ground - 1e-3f) << p.name;
        // World scale: from the scooter (1.2 m) to the school bus (1.7 m).
        EXPECT_GT(DrawnBounds(go).size().x, 1.0f) << p.name;
        EXPECT_LT(DrawnBounds(go).size().x, 2.0f) << p.name;
    }
}

// A boat sits in the water: part of its hull below the waterline, most of it above.
TEST_F(Templates, BoatsStraddleTheirWaterline) {
    for (const char* name : {"shipPaddleboatLarge", "shipPaddleboatSmall", "shipHouseBoat", "shipHoverboat",
                             "shipContainerShip", "shipYacht", "shipCruiseShip"}) {
        GameObject* go = Prefab{name}.Instantiate();
        ASSERT_NE(go, nullptr) << name;
        Bounds b = DrawnBounds(go);
        // The waterline is the root's own height (which the ship event takes away again).
        const float waterline = go->transform()->position().y;
        EXPECT_LT(b.min().y, waterline) << name;
        EXPECT_GT(b.max().y - waterline, waterline - b.min().y) << name;
    }
}

// The level's letter label of a vehicle or boat hangs over it: its "Locator" stands just above the
// craft, over its middle (without one a vehicle's label would stand at the world's origin).
TEST_F(Templates, EveryCraftCarriesALocatorJustAboveItsMiddle) {
    std::vector<std::string> names;
    for (int i = 0; i < static_cast<int>(Static::VehicleType::Count); ++i)
        names.push_back(Utilities::GetVehiclePrefabForVehicleType(static_cast<Static::VehicleType>(i)).name);
    for (const char* ship : {"shipPaddleboatLarge", "shipPaddleboatSmall", "shipHouseBoat", "shipHoverboat",
                             "shipContainerShip", "shipYacht", "shipCruiseShip"})
        names.emplace_back(ship);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameObject* go = Prefab{name}.Instantiate();
        ASSERT_NE(go, nullptr);
        GameObject* locator = Utilities::FindChildWithName(go, "Locator");
        ASSERT_NE(locator, nullptr);
        const Bounds drawn = DrawnBounds(go);
        const Vector3 at = locator->transform()->position();
        // Over the body's top (a hovercraft's fan may stand a little higher), within a metre.
        EXPECT_GT(at.y, drawn.max().y - 0.1f);
        EXPECT_LT(at.y, drawn.max().y + 1.0f);
        EXPECT_NEAR(at.x, drawn.center.x, drawn.size().x * 0.25f);
    }
}

TEST_F(Templates, TheLevelObjectCarriesItsTaggedContainers) {
    GameObject* level = manager->levelObject.Instantiate();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->CompareTag("Level"));
    EXPECT_NE(Utilities::FindChildWithTag(level, "Layout"), nullptr);
    EXPECT_NE(Utilities::FindChildWithTag(level, "Events"), nullptr);
}

TEST_F(Templates, EmptyAndUnknownReferencesInstantiateNothing) {
    vz::LogCapture cap;
    EXPECT_EQ(Prefab{}.Instantiate(), nullptr);
    EXPECT_EQ(Prefab{"noSuchTemplate"}.Instantiate(), nullptr);
    EXPECT_EQ(cap.Count(vz::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace vz::game
