#include <gtest/gtest.h>

#include "core/PrefabManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/MainLoop.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventVehicleScript.h"
#include "levels/LevelContainer.h"
#include "levels/LevelLoader.h"
#include "levels/NodeEventManager.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "support/EngineFixture.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

// A level read from its file and built by the loader runs as the world runs it: the car spawned by
// its vehicle event drives over the flat ground to the goal flag of its target id, and the run is won.
class LoadedLevelRun : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabManager::Instance();
        Messenger::AddListener(StaticStrings::LevelWon, [this] { ++won; });
    }
    int won = 0;
};

TEST_F(LoadedLevelRun, TheCarOfALoadedLevelReachesItsFlag) {
    auto config = LevelConfig::LoadLevelConfigFromJSON(
        R"({"terrains":[{"terrainType":0,"index":98,"pos":{"x":0,"y":0}}],
            "vehicleEvents":[{"vehicleType":0,"pos":{"x":-12,"y":0.05},"group":0,"targetGroup":1,
                              "speedMultiplier":1.0}],
            "targetFlags":[{"pos":{"x":-4,"y":0},"id":1}],
            "anchors":[],"shipEvents":[],"pistonEvents":[],"scenery":[]})");
    ASSERT_TRUE(config);
    WorldBehaviourScript* world = WorldBehaviourScript::Instance();
    GameObject* levelObject = LevelLoader::Instance()->LoadFromLevelConfig(*config, false, false);
    ASSERT_NE(levelObject, nullptr);
    auto* level = levelObject->GetComponent<LevelContainer>();
    NodeEventManager* runTime = level->eventManager.get();
    ASSERT_NE(runTime, nullptr);
    // As the world does once the level is in.
    runTime->GenerateNodeSystemIfAbsent(levelObject);
    runTime->PrepareEventQueue(levelObject);
    runTime->FindEvents(levelObject);
    Frames(1);

    world->StartSimulation();
    int frames = 0;
    for (; frames < 900 && !won; ++frames) MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(won, 1);
    EXPECT_GT(frames, 50) << "it drove there";
    VehicleBaseBehaviourScript* drive = level->eventsContainer->GetComponentInChildren<EventVehicleScript>()->GetDrive();
    ASSERT_NE(drive, nullptr);
    EXPECT_TRUE(drive->targetReached);
    auto* flag = level->layoutContainer->GetComponentInChildren<ColoredFlagTarget>();
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->hit);
    EXPECT_TRUE(level->eventsContainer->GetComponentInChildren<EventVehicleScript>()->HasCompleted());
    EXPECT_EQ(world->simulationState, WorldBehaviourScript::SimulationState::Win);
}

}  // namespace
}  // namespace vz::game
