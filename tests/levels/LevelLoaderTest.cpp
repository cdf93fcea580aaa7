/*
 * Builds levels from configurations and inspects the resulting object tree, its log lines, and the
 * configuration read back from it. One loader serves four ways of building: for play, hidden, as a
 * preview with outlines, and through a sandbox builder that a recording double replaces here. Most
 * checks index into the layout and events containers, so they also pin the order in which objects
 * are created. Later tests go through named levels, whose content comes from text resources,
 * layout files or registered scenes, and through preloading of the next level beside the current
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "creator/SandboxCustomShape.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/LayerMask.h"
#include "core/Utilities.h"
#include "creator/SandboxBuilder.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventRetrigger.h"
#include "levels/EventScript.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"
#include "levels/GhostTerrainComponent.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/LevelContainer.h"
#include "levels/LevelLoader.h"
#include "levels/LevelParametersScript.h"
#include "levels/TerrainComponent.h"
#include "pieces/AnchorBehaviourScript.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/TestFiles.h"
#include "world/BlueprintLineMaker.h"
#include "world/BlueprintPrefabManager.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

namespace fs = std::filesystem;
using Type = Static::TerrainType;

// Uses EXPECT with fallbacks because a gtest ASSERT cannot be used in a function that returns a
// value. After a failed read or parse the caller gets an empty configuration and the test goes on,
// already marked as failed.
LevelConfig HandWritten() {
    auto text = FileSystem::ReadFile(std::string(VZ_SOURCE_DIR) + "/tests/levels/fixtures/hand_written_level.json");
    EXPECT_TRUE(text);
    auto config = LevelConfig::LoadLevelConfigFromJSON(text.value_or(""));
    EXPECT_TRUE(config);
    return config.value_or(LevelConfig{});
}

// Returns direct children only, in child order. The tests rely on that order when they address
// objects by index.
std::vector<GameObject*> Children(const Handle<GameObject>& container) {
    std::vector<GameObject*> out;
    for (int i = 0; i < container->transform()->childCount(); ++i)
        out.push_back(container->transform()->GetChild(i)->gameObject());
    return out;
}

// Keeps the child order and walks the transforms, so it also finds objects inside inactive
// containers, which the hidden-level test needs.
std::vector<GameObject*> Tagged(const Handle<GameObject>& container, std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : Children(container))
        if (go->CompareTag(tag)) out.push_back(go);
    return out;
}

class LevelLoaderTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
    }

    // Builds for play: the first flag would hide the level and the second would route the work
    // through the sandbox builder. Returns null after a recorded failure, so callers assert on the
    // result before using it.
    static LevelContainer* Build(const LevelConfig& c) {
        GameObject* level = LevelLoader::Instance()->LoadFromLevelConfig(c, false, false);
        EXPECT_NE(level, nullptr);
        return level ? level->GetComponent<LevelContainer>() : nullptr;
    }
    // Returns the width of the first water object in the layout container, or -1 when there is
    // none, a value no expected width uses.
    static int WaterWidth(LevelContainer* level) {
        for (GameObject* go : Children(level->layoutContainer))
            if (auto* water = go->GetComponent<KelvaWaterShaderController>()) return water->waterWidth;
        return -1;
    }
};

TEST_F(LevelLoaderTest, APlayLevelPutsEveryObjectInPlace) {
    LevelContainer* level = Build(HandWritten());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->gameObject()->CompareTag("Level"));

    // Start and end pieces of index 0 use layout 01, while the middle piece of index 3 uses layout
    // 14, so the number in the name depends on the piece's type as well as its index.
    auto terrains = Tagged(level->layoutContainer, "TerrainLayout");
    ASSERT_EQ(terrains.size(), 3u);
    EXPECT_EQ(terrains[0]->name(), "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_01(Clone)");
    EXPECT_EQ(terrains[1]->name(), "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_14(Clone)");
    EXPECT_EQ(terrains[2]->name(), "LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_01(Clone)");
    EXPECT_EQ(terrains[1]->transform()->position(), (Vector3{6.0f, -1.0f, 0.0f}));
    EXPECT_EQ(terrains[2]->transform()->position(), (Vector3{12.5f, 0.0f, 0.0f}));
    auto* end = terrains[2]->GetComponent<TerrainComponent>();
    EXPECT_TRUE(end->flip);
    EXPECT_EQ(end->terrainType, TerrainComponent::TerrainType::Right);
    EXPECT_EQ(terrains[1]->GetComponent<TerrainComponent>()->terrainType, TerrainComponent::TerrainType::Middle);

    auto anchors = Tagged(level->layoutContainer, "Anchor");
    ASSERT_EQ(anchors.size(), 2u);
    // The ids in the file count from 1, hence i + 1. The depth of -11 is supplied by the loader,
    // since anchor positions in a configuration have only x and y.
    for (size_t i = 0; i < anchors.size(); ++i) {
        auto* anchor = anchors[i]->GetComponent<AnchorBehaviourScript>();
        EXPECT_EQ(anchor->objectID, static_cast<int>(i) + 1);
        EXPECT_TRUE(anchor->isKinematic);
        EXPECT_EQ(anchors[i]->transform()->position().z, -11.0f);
    }
    EXPECT_EQ(anchors[1]->GetComponent<AnchorBehaviourScript>()->origin, (Vector2{12.0f, 0.0f}));

    // Goal flags and checkpoints share one tag. The goal comes first because flags are placed
    // before checkpoints, and the checkpoint is told apart by its flag type.
    auto flags = Tagged(level->layoutContainer, "TargetFlag");
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0]->transform()->position(), (Vector3{16.0f, 0.0f, 0.0f}));
    EXPECT_EQ(flags[0]->GetComponent<ColoredFlagTarget>()->targetId, 1);
    EXPECT_EQ(flags[1]->transform()->position(), (Vector3{6.0f, 0.0f, 0.0f}));
    auto* checkpoint = flags[1]->GetComponent<ColoredFlagTarget>();
    EXPECT_EQ(checkpoint->checkpointId, 0);
    EXPECT_EQ(checkpoint->triggerGroupID, 1);
    EXPECT_NE(checkpoint->flagType, ColoredFlagTarget::FlagType::Normal);
    auto ramps = Tagged(level->layoutContainer, "Ramp");
    ASSERT_EQ(ramps.size(), 1u);
    EXPECT_EQ(ramps[0]->transform()->localScale(), (Vector3{2.0f, 3.0f, 1.0f}));
    // The rightmost terrain stands at 12.5, and the next even number above it is 14.
    EXPECT_EQ(WaterWidth(level), 14);

    // Vehicles are created before pistons, so index 0 is the car and index 1 the piston, in line
    // with their order values here.
    auto events = Children(level->eventsContainer);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->name(), "eventCar(Clone)");
    EXPECT_EQ(events[0]->transform()->position(), (Vector3{-6.0f, 0.5f, 0.0f}));
    auto* vehicle = events[0]->GetComponent<EventVehicleScript>();
    ASSERT_NE(vehicle, nullptr);
    EXPECT_EQ(vehicle->vehiclePrefab, PrefabManager::Instance()->vehicleCar);
    EXPECT_EQ(vehicle->order, 0);
    EXPECT_EQ(vehicle->targetId, 1);
    // The argument true extends the search to inactive children.
    auto* piston = events[1]->GetComponentInChildren<EventScript>(true);
    ASSERT_NE(piston, nullptr);
    EXPECT_EQ(piston->order, 1);
    EXPECT_EQ(piston->delay, 0.5f);

    // The end piece is the start piece mirrored once it starts.
    Frames(1);
    EXPECT_EQ(terrains[2]->transform()->localScale().x, -1.0f);
}

TEST_F(LevelLoaderTest, ABuiltLevelReadsBackAsItsFile) {
    const LevelConfig file = HandWritten();
    LevelContainer* level = Build(file);
    ASSERT_NE(level, nullptr);
    // Budget and other parameters are put on the level in this separate step, before the level is
    // turned back into a configuration.
    LevelLoader::SetLevelParametersFromLevelConfig(file, level->gameObject());
    // The end piece is mirrored when it starts, so a frame must pass before its outline is read.
    Frames(1);

    LevelConfig back = level->GenerateLevelConfig();
    ASSERT_EQ(back.terrains.size(), 3u);
    for (auto& t : back.terrains) {
        // Reading back adds an outline to each terrain although the file has none. It must be
        // dropped, or the final comparison with the file would fail.
        ASSERT_TRUE(t.points);
        EXPECT_GE(t.points->size(), 4u);
        t.points.reset();  // the outline is the piece's, not the file's
    }
    // The mirrored end piece's outline lies right of its position.
    const LevelConfig again = level->GenerateLevelConfig();
    // The piece stands at x 12.5, so a point beyond 30 lies more than 17.5 to its right.
    const auto& endOutline = *again.terrains[2].points;
    EXPECT_GT(std::max_element(endOutline.begin(), endOutline.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; })->x,
              30.0f);

    // Writes the result to JSON and parses it again before comparing, so the writer is covered
    // along with the builder.
    EXPECT_EQ(LevelConfig::LoadLevelConfigFromJSON(back.GETJsonRepresentation()), file);
}

TEST_F(LevelLoaderTest, WhatItCannotBuildIsSkippedWithALogLineAndTheRestLoads) {
    // Every list mixes entries that fail with entries that load. Layout index 40 has no template,
    // types 7, 99 and 42 are unknown, and two anchors are malformed: one is a bare number, the
    // other has text as its position.
    const char* text = R"({"terrains":[{"terrainType":0,"index":40,"pos":{"x":0,"y":0}},
                                        {"terrainType":7,"pos":{"x":3,"y":0}},
                                        {"terrainType":1,"index":0,"pos":{"x":10,"y":0}}],
                          "vehicleEvents":[{"vehicleType":99},{"vehicleType":2,"pos":{"x":1,"y":2}}],
                          "scenery":[{"sceneryType":42},{"sceneryType":0,"size":{"x":1,"y":1}}],
                          "anchors":[{"id":3},7,{"id":4,"pos":"here"},{"id":5}]})";
    // Opened before parsing and kept through the build, so messages from both steps are caught.
    LogCapture cap;
    auto config = LevelConfig::LoadLevelConfigFromJSON(text);
    ASSERT_TRUE(config);
    LevelContainer* level = Build(*config);
    ASSERT_NE(level, nullptr);

    // Names count from 1, so index 40 of a start piece asks for layout 41.
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "NOT FOUND: LayoutsColliders/AlpineMeadows/Layout_AlpineMeadows_41"));
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "No template found for the terrain layout"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "terrain of unknown type 7"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "vehicle event of unknown type 99"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "scenery of unknown type 42"));
    // The number in brackets is the entry's place in the file's list, starting at 0, not the
    // anchor's id.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "anchors[1]"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "anchors[2]"));

    // One of three terrains, two of four anchors, one of two scenery entries and one of two
    // vehicles remain.
    EXPECT_EQ(Tagged(level->layoutContainer, "TerrainLayout").size(), 1u);
    EXPECT_EQ(Tagged(level->layoutContainer, "Anchor").size(), 2u);
    EXPECT_EQ(Tagged(level->layoutContainer, "Rock").size(), 1u);
    EXPECT_EQ(Children(level->eventsContainer).size(), 1u);
    // The surviving terrain stands at x 10, which gives 12.
    EXPECT_EQ(WaterWidth(level), 12);
}

TEST_F(LevelLoaderTest, EventsTakeTheirEntriesValuesAndComeBackAsThem) {
    LevelConfig c;
    c.AddVehicleEvent(Static::VehicleType::Van, {1.0f, 2.0f}, 3, 2, 1.5f, true, 30.0f, 2.0f, 0.25f, true);
    c.AddVehicleEvent(Static::VehicleType::SUV, {4.0f, 2.0f}, 1, 0, 1.0f, false, 0.0f, 1.0f, 0.0f, false);
    c.AddShipEvent(Static::ShipType::Yacht, {5.0f, -1.0f}, 2, 1.5f);
    c.AddAirplaneEvent(Static::AirplaneType::Blimp, {6.0f, 5.0f}, 4, 2.5f);
    c.AddPistonEvent(5, 0.75f);
    // The first argument names a checkpoint id. When the level is built, the retrigger takes its
    // reverse and speed settings from the checkpoint with that id.
    c.AddRetriggerEvent(7, 6, 2, 0.5f);
    c.AddRetriggerEvent(9, 7, 1, 0.0f);
    c.AddCheckpoint({1, 0}, 7, 2, -1, false, true, true, 0.4f);
    c.AddCheckpoint({2, 0}, 7, 2, -1, true, false, true, 0.6f);  // the later one of id 7 wins
    c.AddCheckpoint({3, 0}, 8, 2, -1, false, true, false, 0.9f);
    LevelContainer* level = Build(c);
    ASSERT_NE(level, nullptr);
    auto events = Children(level->eventsContainer);
    // Events are grouped by kind, not by their order values: two vehicles at 0 and 1, then ship 2,
    // airplane 3, piston 4 and the retriggers at 5 and 6.
    ASSERT_EQ(events.size(), 7u);

    auto* van = events[0]->GetComponent<EventVehicleScript>();
    EXPECT_TRUE(van->invertDirection);
    // Compared with a tolerance because the angle has passed through the object's rotation and may
    // lose a little precision.
    EXPECT_NEAR(van->GetRotation(), 30.0f, 1e-4f);
    EXPECT_EQ(van->massMultiplier, 2.0f);
    EXPECT_EQ(events[1]->transform()->localEulerAngles().z, 0.0f);
    EXPECT_EQ(events[2]->GetComponent<EventShip>()->shipPrefab, PrefabManager::Instance()->shipYacht);
    // Airplanes use the same component as ships and differ by the prefab they are given.
    EXPECT_EQ(events[3]->GetComponent<EventShip>()->shipPrefab, PrefabManager::Instance()->airshipBlimp);
    auto* retrigger = events[5]->GetComponent<EventRetrigger>();
    // Both checkpoints of id 7 ask for a speed change. The earlier one would give reverse and 0.4;
    // the values found, no reverse and 0.6, are those of the later one.
    EXPECT_EQ(retrigger->targetId, 2);
    EXPECT_FALSE(retrigger->reverse);
    EXPECT_TRUE(retrigger->changeSpeed);
    EXPECT_EQ(retrigger->speedAmount, 0.6f);
    // No checkpoint of id 9: the retrigger keeps its own settings.
    auto* unmatched = events[6]->GetComponent<EventRetrigger>();
    // A freshly constructed component supplies the defaults, so the check still holds if those
    // defaults are changed.
    EXPECT_EQ(unmatched->speedAmount, EventRetrigger().speedAmount);
    EXPECT_EQ(unmatched->reverse, EventRetrigger().reverse);

    // The event lists must match entry for entry, including the order within each list and the
    // retrigger that found no checkpoint.
    LevelConfig back = level->GenerateLevelConfig();
    EXPECT_EQ(back.vehicleEvents, c.vehicleEvents);
    EXPECT_EQ(back.shipEvents, c.shipEvents);
    EXPECT_EQ(back.airplaneEvents, c.airplaneEvents);
    EXPECT_EQ(back.pistonEvents, c.pistonEvents);
    EXPECT_EQ(back.retriggerEvents, c.retriggerEvents);
    // A stopping checkpoint is a checkpoint, not a goal flag.
    EXPECT_TRUE(back.targetFlags.empty());
    // Both entries of id 7 survive as separate checkpoints; the later one wins only when a
    // retrigger looks up its settings.
    EXPECT_EQ(back.checkpoints, c.checkpoints);
}

TEST_F(LevelLoaderTest, CustomShapesTakeTheirOutlineMassLayerAndThemeColour) {
    LevelConfig c;
    c.theme = Static::Theme::ZenGardens;
    const std::vector<Vector2> triangle{{-1, -1}, {1, -1}, {0, 1}};
    c.AddCustomShape({3.0f, 4.0f}, {2.0f, 2.0f}, true, 12.5f, triangle, false);
    // The second shape is wrong on purpose in two ways: two points enclose no area, and its mass
    // is negative. Its last flag is true, which puts it on another layer than the first shape.
    c.AddCustomShape({5.0f, 4.0f}, {1.0f, 1.0f}, false, -3.0f, {{0, 0}, {1, 1}}, true);
    LogCapture cap;
    LevelContainer* level = Build(c);
    auto shapes = Children(level->layoutContainer);
    // At least two, not exactly two, because the water is a child of the same container. The
    // shapes come before it.
    ASSERT_GE(shapes.size(), 2u);
    Frames(1);

    auto* falling = shapes[0]->GetComponent<SandboxCustomShape>();
    ASSERT_NE(falling, nullptr);
    EXPECT_EQ(shapes[0]->transform()->position(), (Vector3{3.0f, 4.0f, 0.0f}));
    EXPECT_EQ(shapes[0]->transform()->localScale(), (Vector3{2.0f, 2.0f, 1.0f}));
    // The collider keeps the points as given. The scale of 2 sits on the transform and is not
    // multiplied into the path.
    EXPECT_EQ(shapes[0]->GetComponent<PolygonCollider2D>()->GetPath(0), triangle);
    // It waits for the run to fall.
    EXPECT_EQ(shapes[0]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    // Both shapes have kinematic bodies at this stage, so this flag is what tells the falling one
    // from the fixed one.
    EXPECT_TRUE(falling->isDynamic);
    EXPECT_NEAR(shapes[0]->GetComponent<Rigidbody2D>()->mass(), 12.5f, 1e-4f);
    EXPECT_EQ(shapes[0]->layer(), LayerMask::NameToLayer("Road"));
    Material* material = falling->meshObject->GetComponent<MeshRenderer>()->material();
    EXPECT_EQ(material->color(), Utilities::GetTerrainColorForTheme(Static::Theme::ZenGardens));

    // An outline of two points keeps the template's square, and a negative mass is ignored.
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Custom shape outline of 2 points"));
    // Four points show that the template's own outline was left in place, as the rejected one had
    // two.
    EXPECT_EQ(shapes[1]->GetComponent<PolygonCollider2D>()->GetPath(0).size(), 4u);
    EXPECT_EQ(shapes[1]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FALSE(shapes[1]->GetComponent<SandboxCustomShape>()->isDynamic);
    EXPECT_EQ(shapes[1]->layer(), LayerMask::NameToLayer("Vehicles_1"));
}

TEST_F(LevelLoaderTest, AnAnchorWithoutAnIdKeepsTheTemplatesOwn) {
    // Reads the id from an untouched instance instead of writing a number into the test, so the
    // prefab's value can change freely.
    GameObject* plain = PrefabManager::Instance()->anchor.Instantiate();
    const int templateId = plain->GetComponent<AnchorBehaviourScript>()->objectID;
    LevelConfig c;
    // Zero and negative ids both count as no id: 0 and -4 leave the template's value alone, while
    // 7 replaces it.
    c.AddAnchorAtPosition({1.0f, 2.0f}, 0);
    c.AddAnchorAtPosition({3.0f, 2.0f}, -4);
    c.AddAnchorAtPosition({5.0f, 2.0f}, 7);
    auto anchors = Tagged(Build(c)->layoutContainer, "Anchor");
    ASSERT_EQ(anchors.size(), 3u);
    EXPECT_EQ(anchors[0]->GetComponent<AnchorBehaviourScript>()->objectID, templateId);
    EXPECT_EQ(anchors[1]->GetComponent<AnchorBehaviourScript>()->objectID, templateId);
    EXPECT_EQ(anchors[2]->GetComponent<AnchorBehaviourScript>()->objectID, 7);
    EXPECT_EQ(anchors[2]->transform()->position(), (Vector3{5.0f, 2.0f, -11.0f}));
}

TEST_F(LevelLoaderTest, APreviewShowsChalkOutlinesOfTheCraftMirroredWhenFlipped) {
    LevelConfig c;
    c.AddVehicleEvent(Static::VehicleType::Taxi, {2.0f, 1.0f}, 0, 1, 1.0f, true, 0.0f, 1.0f, 0.0f, false);
    c.AddVehicleEvent(Static::VehicleType::Van, {5.0f, 1.0f}, 0, 1, 1.0f, false, 0.0f, 1.0f, 0.0f, false);
    c.AddShipEvent(Static::ShipType::Yacht, {8.0f, -1.0f}, 1, 0.0f);
    c.AddAirplaneEvent(Static::AirplaneType::Blimp, {9.0f, 4.0f}, 2, 0.0f);
    GameObject* levelObject = PrefabManager::Instance()->levelObject.Instantiate();
    // The last argument selects the preview. This call fills a level object that the caller has
    // already instantiated, unlike LoadFromLevelConfig, which returns one.
    LevelLoader::Instance()->LoadLevelConfigIntoLevelContainer(&c, levelObject, false, false, true);
    auto events = Children(levelObject->GetComponent<LevelContainer>()->eventsContainer);
    ASSERT_EQ(events.size(), 4u);
    const BlueprintPrefabManager& blueprints = *BlueprintPrefabManager::Instance();
    // Follows the order of creation, vehicles, then ship, then airplane, so that want[i] belongs
    // to events[i].
    const std::string want[] = {blueprints.vehicleTaxi.name, blueprints.vehicleVan.name, blueprints.shipYacht.name,
                                blueprints.airshipBlimp.name};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]->name(), want[i] + "(Clone)");
        EXPECT_NE(events[i]->GetComponent<BlueprintLineMaker>(), nullptr) << want[i];
        // The search includes inactive children, so even a switched-off body in the outline would
        // fail the test.
        EXPECT_EQ(events[i]->GetComponentInChildren<Rigidbody2D>(true), nullptr) << want[i] << " drives nowhere";
    }
    // The flipped taxi is mirrored by a negative x scale; the van, which is not flipped, keeps a
    // positive one.
    EXPECT_LT(events[0]->transform()->localScale().x, 0.0f);
    EXPECT_GT(events[1]->transform()->localScale().x, 0.0f);
    EXPECT_EQ(events[0]->transform()->GetChild(0)->gameObject()->layer(), LayerMask::NameToLayer("Vehicles_1"));
    EXPECT_EQ(events[1]->transform()->position(), (Vector3{5.0f, 1.0f, 0.0f}));
}

TEST_F(LevelLoaderTest, WaterSpansTheRightmostTerrain) {
    // Play width is the next even number above the rightmost x, counted from 0: 35.2 gives 36, 36
    // gives 38, and no terrain or only negative x gives 2. The preview scale is the whole part of
    // the same maximum: 35.2 gives 35, and -0.5 gives 0. In the first row the maximum is in the
    // middle of the list, so taking the last terrain would fail.
    const struct {
        std::vector<float> xs;
        int width;
        float previewScale;
    } rows[] = {{{10.9f, 35.2f, 20.0f}, 36, 35.0f}, {{-4.0f, -0.5f}, 2, 0.0f}, {{1.0f}, 2, 1.0f},
                {{36.0f}, 38, 36.0f},               {{}, 2, 0.0f}};
    for (const auto& row : rows) {
        LevelConfig c;
        // The three points give the preview an outline to draw for each terrain.
        for (float x : row.xs) c.AddTerrainLayout("", {x, 0.0f}, Type::Middle, 0, 4, {{0, 0}, {1, 0}, {1, 1}});
        LevelContainer* play = Build(c);
        EXPECT_EQ(WaterWidth(play), row.width) << row.width;

        GameObject* previewObject = PrefabManager::Instance()->levelObject.Instantiate();
        LevelLoader::Instance()->LoadLevelConfigIntoLevelContainer(&c, previewObject, false, false, true);
        auto* preview = previewObject->GetComponent<LevelContainer>();
        // Whatever lacks a ghost terrain component is counted as water, so an unexpected extra
        // object makes the count of one fail.
        std::vector<GameObject*> ghosts, water;
        for (GameObject* go : Children(preview->layoutContainer))
            (go->GetComponent<GhostTerrainComponent>() ? ghosts : water).push_back(go);
        EXPECT_EQ(ghosts.size(), row.xs.size());
        ASSERT_EQ(water.size(), 1u);
        EXPECT_EQ(water[0]->transform()->localScale(), (Vector3{row.previewScale, 1.0f, 1.0f}));
    }
}

// The water reaches under the banks; their faces hide that part only if the water lies within the
// ground's depth, its front face behind theirs (the camera looks along +z).
TEST_F(LevelLoaderTest, TheWaterLiesWithinTheBanksDepthSoTheirFacesHideWhatIsUnderThem) {
    LevelContainer* level = Build(HandWritten());
    ASSERT_NE(level, nullptr);
    // Lets the objects start before their rendered bounds are measured.
    Frames(2);
    MeshRenderer* water = nullptr;
    for (GameObject* go : Children(level->layoutContainer))
        if (go->GetComponent<KelvaWaterShaderController>()) water = go->GetComponent<MeshRenderer>();
    ASSERT_NE(water, nullptr);
    const Bounds w = water->bounds();
    const auto terrains = Tagged(level->layoutContainer, "TerrainLayout");
    ASSERT_FALSE(terrains.empty());
    for (GameObject* terrain : terrains) {
        SCOPED_TRACE(terrain->name());
        const auto parts = terrain->GetComponentsInChildren<MeshRenderer>(true);
        // Needed before the next line, which takes the first part as the starting value for both
        // extremes.
        ASSERT_FALSE(parts.empty());
        float front = parts[0]->bounds().min().z, back = parts[0]->bounds().max().z;
        // A terrain consists of several meshes, so its depth runs from the nearest face of one
        // part to the farthest face of perhaps another. Comparing the water with a single part
        // could fail although the whole piece covers it.
        for (MeshRenderer* part : parts) {
            front = std::min(front, part->bounds().min().z);
            back = std::max(back, part->bounds().max().z);
        }
        // Strict on both sides: water level with a face of the bank would fail as well.
        EXPECT_GT(w.min().z, front);
        EXPECT_LT(w.max().z, back);
    }
}

// Records what the loader asks of the level creator, and hands out plain containers.
class RecordingSandbox : public SandboxBuilder {
public:
    std::vector<std::string> calls;
    // Holds containers in order of creation; an object's index here is its number in the log. It
    // must not be cleared together with the calls, or numbers would be used twice.
    std::vector<GameObject*> made;

    // Logs the request first, then creates the container, so the n-th creating call belongs to
    // container #n, counted from 0.
    GameObject* Make(std::string call) {
        calls.push_back(std::move(call));
        made.push_back(GameObject::Create("container"));
        return made.back();
    }
    // Translates a pointer into its creation number, such as #3 for the fourth container made. An
    // object that did not come from Make appears as "?".
    std::string Name(GameObject* go) const {
        auto it = std::find(made.begin(), made.end(), go);
        return it == made.end() ? "?" : "#" + std::to_string(it - made.begin());
    }
    // Whole numbers print without a decimal part, which is why the expected lines read (6,-1,0)
    // beside (12.5,0,0).
    static std::string Pos(Vector3 p) { return fmt::format("({},{},{})", p.x, p.y, p.z); }

    void NewLevelLoading() override { calls.push_back("NewLevelLoading"); }
    void SetThemeOnLoad(Static::Theme t) override { calls.push_back(fmt::format("Theme {}", static_cast<int>(t))); }
    void FinishedLoadingLevel() override { calls.push_back("Finished"); }
    GameObject* CreateSandboxLayout(Static::TerrainType type, float x, Static::Theme theme, int index, int width) override {
        return Make(fmt::format("Layout {} {} {} {} {}", static_cast<int>(type), x, static_cast<int>(theme), index, width));
    }
    GameObject* CreateSandboxVehicle(Static::VehicleType t, int group) override {
        return Make(fmt::format("Vehicle {} {}", static_cast<int>(t), group));
    }
    GameObject* CreateSandboxShip(Static::ShipType t, int id) override {
        return Make(fmt::format("Ship {} {}", static_cast<int>(t), id));
    }
    GameObject* CreateSandboxAirplane(Static::AirplaneType t, int id) override {
        return Make(fmt::format("Airplane {} {}", static_cast<int>(t), id));
    }
    GameObject* CreateSandboxPistonEvent(int id) override { return Make(fmt::format("Piston {}", id)); }
    GameObject* CreateSandboxRetriggerEvent(int id) override { return Make(fmt::format("Retrigger {}", id)); }
    GameObject* CreateSandboxAnchor() override { return Make("Anchor"); }
    GameObject* CreateSandboxTargetFlag() override { return Make("Flag"); }
    GameObject* CreateSandboxCheckpoint() override { return Make("Checkpoint"); }
    GameObject* CreateSandboxCustomShape(Static::Theme t) override { return Make(fmt::format("Shape {}", static_cast<int>(t))); }
    GameObject* CreateSandboxScenery(Static::SceneryType t) override {
        return Make(fmt::format("Scenery {}", static_cast<int>(t)));
    }
    GameObject* CreateMainWaterBody(float width) override { return Make(fmt::format("Water {}", width)); }
    void SetTerrainWidth(GameObject* c, int width) override { calls.push_back(fmt::format("Width {} {}", Name(c), width)); }
    void MoveToPosition(GameObject* c, Vector3 p, bool attached) override {
        calls.push_back(fmt::format("Move {} {} {}", Name(c), Pos(p), attached));
    }
    void FlipHorizontal(GameObject* c) override { calls.push_back("Flip " + Name(c)); }
    void SetTargetId(GameObject* c, int id) override { calls.push_back(fmt::format("Target {} {}", Name(c), id)); }
    void SetRotation(GameObject* c, float deg) override { calls.push_back(fmt::format("Rotate {} {}", Name(c), deg)); }
    void UpdateBlueprint(GameObject* c) override { calls.push_back("Blueprint " + Name(c)); }
};

TEST_F(LevelLoaderTest, ASandboxLevelIsBuiltThroughTheCreatorInTheFixedOrder) {
    LevelConfig c = HandWritten();
    // The hand-written file is altered so that optional calls show up: the width makes a Width
    // line for the middle piece, and the flip and the rotation make theirs for the vehicle.
    c.terrains[1].middleWidth = 8;
    c.vehicleEvents[0].flipped = true;
    c.vehicleEvents[0].rotation = 15.0f;
    RecordingSandbox sandbox;
    LevelLoader* loader = LevelLoader::Instance();
    loader->SetSandboxBuilder(&sandbox);
    GameObject* levelObject = loader->LoadFromLevelConfig(c, false, true);
    // The loader is shared and outlives this test's local builder, so the pointer is taken back as
    // soon as the load is done.
    loader->SetSandboxBuilder(nullptr);
    ASSERT_NE(levelObject, nullptr);

    // Containers #0 to #2 are terrain, #3 the vehicle, #4 the piston, #5 and #6 the anchors, #7
    // the flag, #8 the checkpoint, #9 the scenery and #10 the water. A vehicle is flipped before
    // its target and rotation are set. The water takes the whole part of 12.5, not the even width
    // used in play.
    const std::vector<std::string> expected{
        "NewLevelLoading", "Theme 0",
        "Layout 0 0 0 0 4", "Move #0 (0,0,0) true",
        "Layout 2 0 0 3 8", "Width #1 8", "Move #1 (6,-1,0) true",
        "Layout 1 0 0 0 4", "Move #2 (12.5,0,0) true",
        "Vehicle 0 0", "Flip #3", "Target #3 1", "Rotate #3 15",
        "Piston 1",
        "Anchor", "Anchor", "Flag", "Checkpoint", "Blueprint #8",
        "Scenery 3",
        "Water 12", "Finished"};
    EXPECT_EQ(sandbox.calls, expected);
    EXPECT_TRUE(levelObject->GetComponent<LevelContainer>()->levelParameters->isSandbox);
    // Terrain is moved through the builder and appears in the log as Move. Anchors, vehicles and
    // scenery are placed on their transforms directly, so their positions are checked on the
    // containers.
    EXPECT_EQ(sandbox.made[6]->transform()->position(), (Vector3{12.0f, 0.0f, -11.0f}));
    EXPECT_EQ(sandbox.made[3]->transform()->position(), (Vector3{-6.0f, 0.5f, 0.0f}));
    EXPECT_EQ(sandbox.made[9]->transform()->localScale(), (Vector3{2.0f, 3.0f, 1.0f}));

    // Terrain all left of 0 gives the sandbox a main water body of width 0; rotation 0 is not applied.
    LevelConfig left;
    left.AddTerrainLayout("", {-3.0f, 0.0f}, Type::Start, 1, 4, {});
    left.AddVehicleEvent(Static::VehicleType::Car, {}, 0, 0, 1.0f, false, 0.0f, 1.0f, 0.0f, false);
    // Only the calls are cleared. The first level made eleven containers, so numbering goes on at
    // #11.
    sandbox.calls.clear();
    loader->SetSandboxBuilder(&sandbox);
    loader->LoadFromLevelConfig(left, false, true);
    loader->SetSandboxBuilder(nullptr);
    // No Flip or Rotate line appears for this vehicle, but the target is set even when its id is
    // 0.
    const std::vector<std::string> leftCalls{"NewLevelLoading", "Theme 0", "Layout 0 0 0 1 4", "Move #11 (-3,0,0) true",
                                             "Vehicle 0 0", "Target #12 0", "Water 0", "Finished"};
    EXPECT_EQ(sandbox.calls, leftCalls);
}

TEST_F(LevelLoaderTest, AHiddenLevelAndItsGhostTerrainOutlines) {
    const LevelConfig file = HandWritten();
    GameObject* levelObject = LevelLoader::Instance()->LoadFromLevelConfig(file, true, false);
    auto* level = levelObject->GetComponent<LevelContainer>();
    // The three containers are switched off one by one, yet the level beneath them is fully built,
    // as the terrain count below shows.
    for (const Handle<GameObject>* c : {&level->configurationContainer, &level->layoutContainer, &level->eventsContainer})
        EXPECT_FALSE((*c)->activeSelf());
    EXPECT_EQ(Tagged(level->layoutContainer, "TerrainLayout").size(), 3u);

    // A scene level's record gets its outlines from the built pieces, in child order.
    LevelConfig record;
    // This entry must disappear: three terrains afterwards, not four, show that the list is
    // replaced and not extended.
    record.AddTerrainLayout("old", {1.0f, 1.0f}, Type::Middle, 2, 6, {});
    level->PopulateLevelConfigWithGhostTerrains(record);
    ASSERT_EQ(record.terrains.size(), 3u);
    EXPECT_EQ(record.terrains[2].terrainType, Type::End);
    EXPECT_EQ(record.terrains[2].pos, (Vector2{12.5f, 0.0f}));
    EXPECT_EQ(record.terrains[1].layoutName, std::string());
    ASSERT_TRUE(record.terrains[0].points);
    EXPECT_FALSE(record.terrains[0].points->empty());
    EXPECT_TRUE(record.anchors.empty());  // only the terrains change
}

// Adds a temporary resource root holding one level file. The hand-written source is read through
// the source directory, so changing the root does not affect it.
class LevelResourcesTest : public LevelLoaderTest {
protected:
    void SetUp() override {
        LevelLoaderTest::SetUp();
        previous = AppPaths::ResourceFolder();
        AppPaths::SetResourceRoot(temp.path());
        fs::create_directories(temp.path() / "levels");
        vz::testing::WriteFile(temp.path() / "levels" / "110Checkpoint.json",
                               HandWritten().GETJsonRepresentation());
    }
    void TearDown() override {
        AppPaths::SetResourceRoot(previous);
        LevelLoaderTest::TearDown();
    }
    // Searches by tag and does not return a level whose object is inactive; the preload test uses
    // this to tell a waiting level from a visible one.
    static std::vector<GameObject*> Levels() { return GameObject::FindGameObjectsWithTag("Level"); }

    fs::path previous;
    vz::testing::TempDir temp;
};

TEST_F(LevelResourcesTest, TheCurrentLevelComesFromItsTextResourceWithItsParameters) {
    // The name matches the file written in SetUp, so this entry of the level list finds its text
    // there.
    const LevelManager::Level* level = LevelManager::Instance()->GetLevelByName("110Checkpoint");
    ASSERT_NE(level, nullptr);
    LevelLoader::Instance()->LoadLevel(*level);
    ASSERT_EQ(Levels().size(), 1u);
    auto* parameters = Levels()[0]->GetComponentInChildren<LevelParametersScript>(true);
    // The values come from the file, which shows that LoadLevel applies the parameters as well as
    // building the objects.
    EXPECT_EQ(parameters->budgetAvailable, 5000);
    EXPECT_EQ(parameters->numSegments, 8);

    LogCapture cap;
    // The first name has no file in the temporary folder. The second would lead back to the
    // existing file if simply joined to the levels folder, yet it is reported as not found too.
    for (const char* name : {"12mLowBudgetDump", "../levels/110Checkpoint"}) {
        LevelManager::Level entry(name, LevelManager::LevelCategory::Alpine, "", "", LevelManager::FileType::JSON, "");
        LevelLoader::Instance()->LoadLevel(entry);
        EXPECT_TRUE(cap.Contains(LogLevel::Error, std::string("Level Asset not found! ") + name));
        EXPECT_FALSE(LevelLoader::Instance()->GetLevelConfigFromLevel(entry));
    }
    // A workshop item is the layout file at its path.
    const fs::path layout = temp.path() / "shared" / "item.kvl";
    fs::create_directories(layout.parent_path());
    vz::testing::WriteFile(layout, HandWritten().GETJsonRepresentation());
    // For this type the level name carries the full path of the layout file, not a name in the
    // resources.
    LevelManager::Level item(layout.string(), LevelManager::LevelCategory::Other, "", "",
                             LevelManager::FileType::WorkshopItem, "someone");
    LevelLoader::Instance()->LoadLevel(item);
    // One more than before: the level loaded first is still there, and the two failed loads added
    // nothing.
    EXPECT_EQ(Levels().size(), 2u);

    // Uses the name of a level whose file exists, so it is the type alone that keeps anything from
    // loading.
    LevelManager::Level placeholder("110Checkpoint", LevelManager::LevelCategory::Alpine, "", "",
                                    LevelManager::FileType::Placeholder, "");
    LevelLoader::Instance()->LoadLevel(placeholder);
    EXPECT_EQ(Levels().size(), 2u);
}

TEST_F(LevelResourcesTest, AWonLevelPreloadsTheNextBesideIt) {
    LevelManager* levels = LevelManager::Instance();
    // Chosen because its successor is the level whose file SetUp wrote.
    levels->LoadLevelById(levels->IdForLevelName("Easy_005"));
    ASSERT_EQ(levels->GetNextLevel()->levelName, "110Checkpoint");
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    LogCapture cap;
    LevelLoader::Instance()->LoadNextLevel();
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Loading JSON level with size "));
    EXPECT_TRUE(world->nextLevelPreloaded);
    // The next level waits hidden beside the current one until the swap.
    EXPECT_TRUE(Levels().empty());
    // The hidden level cannot be found by tag, so it is reached through the world script that
    // holds it.
    GameObject* next = world->currentLevelGroup.get();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_EQ(next->GetComponentInChildren<LevelParametersScript>(true)->budgetAvailable, 5000);

    // A scene level is loaded additively and reported once it is in.
    world->nextLevelPreloaded = false;
    bool built = false;
    SceneManager::RegisterScene("Medium_004", [&built](Scene&) {
        built = true;
        GameObject::Create("Medium_004")->SetTag("Level");
    });
    // The successor of this level is the scene registered above, so the preload takes the scene
    // path instead of the text path.
    levels->LoadLevelById(levels->IdForLevelName("12mLowBudgetDump"));
    LevelLoader::Instance()->LoadNextLevel();
    // Still false right after the call: an additive load needs frames to finish, whereas the text
    // level above was ready on return.
    EXPECT_FALSE(world->nextLevelPreloaded);
    Frames(3);
    EXPECT_TRUE(built);
    EXPECT_TRUE(world->nextLevelPreloaded);
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Loading time: "));
}

}  // namespace
}  // namespace vz::game

namespace vz::game {
namespace {

// A scene level is in before the world controller (created in the same scene build) starts.
TEST_F(LevelLoaderTest, ASceneLevelIsLoadedAtOnceAndAMissingOneIsReported) {
    SceneManager::RegisterScene("SceneLevelForTest", [](Scene&) { GameObject::Create("Level")->SetTag("Level"); });
    LevelManager::Level level("SceneLevelForTest", LevelManager::LevelCategory::Alpine, "", "",
                              LevelManager::FileType::Scene, "");
    LevelLoader::Instance()->LoadLevel(level);
    // Checked without running a frame, so the scene must have been built inside the call.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Level").size(), 1u);
    EXPECT_NE(SceneManager::GetSceneByName("SceneLevelForTest"), nullptr);

    LogCapture cap;
    // Reuses the same record with a name that no scene is registered under.
    level.levelName = "NoSuchSceneLevel";
    LevelLoader::Instance()->LoadLevel(level);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "NoSuchSceneLevel"));
    // Gives a delayed load the chance to appear; the count stays at the one level from before.
    Frames(1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Level").size(), 1u);
}

}  // namespace
}  // namespace vz::game
