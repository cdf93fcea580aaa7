#include <gtest/gtest.h>

#include "EventRunFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventVehicleScript.h"
#include "levels/FlagTemplates.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

// A tiny level made by hand: a rigid platform, a car at its left end and the car's goal flag at its
// right, run by the world controller as the start button would.
class VehicleRunEndToEnd : public VehicleEventRunTest {
protected:
    void SetUp() override {
        VehicleEventRunTest::SetUp();
        world = WorldBehaviourScript::Instance();
        runTime->onAllEventsComplete = [this] {
            ++judged;
            world->AllEventsComplete();
        };
        Messenger::AddListener(StaticStrings::LevelWon, [this] { ++won; });

        GameObject* platform = GameObject::Create("Platform", layoutRoot->transform());
        platform->transform()->SetPosition({-4.0f, 0.0f, 0.0f});
        auto* box = platform->AddComponent<BoxCollider2D>();
        box->SetSize({20.0f, 1.0f});
        box->SetOffset({10.0f, -0.5f});

        car = AddVehicle(-1, 1);  // a level without a graph: the chain puts it first
        car->transform()->SetLocalPosition({-2.0f, 0.05f, 0.0f});

        GameObject* flagObject = FlagTemplates::BuildTargetFlag(layoutRoot->transform());
        flagObject->transform()->SetPosition({6.0f, 0.0f, 0.0f});
        flag = flagObject->GetComponent<ColoredFlagTarget>();
        flag->targetId = 1;

        // As the world does when the level has loaded.
        runTime->GenerateNodeSystemIfAbsent(level);
        runTime->PrepareEventQueue(level);
        runTime->FindEvents(level);
        Frames(1);
    }

    WorldBehaviourScript* world = nullptr;
    EventVehicleScript* car = nullptr;
    ColoredFlagTarget* flag = nullptr;
    int won = 0;
};

TEST_F(VehicleRunEndToEnd, CarReachesItsFlagAndTheRunIsJudgedOnce) {
    world->StartSimulation();
    double wonAt = -1.0;
    for (int i = 0; i < 900; ++i) {  // 18 s in physics steps
        MainLoop::Instance().Frame(0.02);
        if (won && wonAt < 0.0) wonAt = Time::timeAsDouble();
    }
    EXPECT_TRUE(flag->hit);
    EXPECT_FALSE(flag->IsVisible());
    EXPECT_TRUE(car->HasCompleted());
    EXPECT_TRUE(car->GetDrive()->targetReached);
    EXPECT_EQ(judged, 1);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(world->simulationState, WorldBehaviourScript::SimulationState::Win);
    EXPECT_GT(wonAt, 1.0);  // it drove there

    // A stop puts the level back; the next run is judged afresh.
    world->StopSimulation();
    Frames(60);  // past the camera's move back, which refuses starts
    EXPECT_FALSE(flag->hit);
    EXPECT_FALSE(car->HasCompleted());
    world->StartSimulation();
    for (int i = 0; i < 900 && won < 2; ++i) MainLoop::Instance().Frame(0.02);
    EXPECT_EQ(won, 2);
    EXPECT_EQ(judged, 2);
}

}  // namespace
}  // namespace vz::game::testing
