#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"
#include "ui/hud/WorldControllerLink.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

class WorldControllerLinkTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (std::string_view name : {StaticStrings::Pause, StaticStrings::Unpause})
            Messenger::AddListener(name, [this, name] { heard.emplace_back(name); });
    }
    WorldBehaviourScript* MakeWorld() {
        return GameObject::Create("WorldController")->AddComponent<WorldBehaviourScript>();
    }
    WorldControllerLink link;
    std::vector<std::string> heard;
};

TEST_F(WorldControllerLinkTest, WithoutAWorldEverythingIsIdle) {
    EXPECT_FALSE(link.IsSimulating());
    EXPECT_FALSE(link.CanStartSimulation());
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(link.TogglePause(), 1.0f);
    EXPECT_FALSE(link.IsPaused());
    link.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorldControllerLinkTest, PauseRemembersTheRunsSpeedAndAnyNewSpeedResumes) {
    WorldBehaviourScript* world = MakeWorld();
    Time::SetTimeScale(1.0f);
    EXPECT_FLOAT_EQ(link.TogglePause(), 1.0f) << "no pause while building";
    EXPECT_FALSE(world->paused);
    world->simulating = true;
    link.SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 2.0f);
    EXPECT_FLOAT_EQ(link.TogglePause(), 0.0f);
    EXPECT_TRUE(link.IsPaused());
    EXPECT_FLOAT_EQ(link.TogglePause(), 2.0f) << "resumes at the speed that ran";
    link.TogglePause();
    link.SetTimeScale(0.5f);
    EXPECT_FALSE(world->paused);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Pause", "Unpause", "Pause", "Unpause"}));
}

TEST_F(WorldControllerLinkTest, CameraMovesAndCreatorModeOutsideTheSandbox) {
    WorldBehaviourScript* world = MakeWorld();
    world->creatorModeActive = true;
    EXPECT_FALSE(link.IsCreatorModeActive()) << "only a sandbox has a creator";
    EXPECT_TRUE(link.CanStartSimulation());
    world->cameraAnimating = true;
    EXPECT_FALSE(link.CanStartSimulation());
    EXPECT_TRUE(link.IsCameraAnimating());
}

}  // namespace
}  // namespace vz::game
