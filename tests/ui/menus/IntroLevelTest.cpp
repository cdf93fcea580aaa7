#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "ui/menus/IntroLevelScene.h"
#include "ui/menus/MainMenuUIController.h"
#include "ui/menus/MenuFixture.h"
#include "world/GameWorldScene.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

class IntroLevelTest : public testing::MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // The real world scene this time.
        SceneManager::RegisterScene(std::string(LevelManager::kWorldScene), [](Scene&) { GameWorldScene::Build(); });
        IntroLevelScene::EnsureRegistered();
    }
};

// The main menu is the canvas of its own level: the level is marked as the main-menu level and its
// stored bridge (four roads and eleven wood pieces) stands behind the menu and carries its car across.
TEST_F(IntroLevelTest, TheMainMenuStandsOverItsLevelWhoseCarCrossesTheStoredBridge) {
    LevelManager::Instance()->LoadMainMenu();
    Frames(3);
    EXPECT_EQ(entered, std::vector<std::string>{});  // the real world scene, not the stand-in
    ASSERT_NE(FindObjectOfType<MainMenuUIController>(false), nullptr);
    auto* parameters = FindObjectOfType<LevelParametersScript>(false);
    ASSERT_NE(parameters, nullptr);
    EXPECT_TRUE(parameters->isIntro);
    EXPECT_EQ(WorldBehaviourScript::Instance()->cameraState, WorldBehaviourScript::CameraState::Simulating);
    EXPECT_EQ(FindObjectsOfType<BaseConnectingPiece>(false).size(), 15u);
    EXPECT_TRUE(WorldBehaviourScript::Instance()->simulating);
    // The car drives over the bridge to the far side; the demonstration is never judged, it starts
    // over with a new car at the start, again and again.
    auto chassisAt = [] {
        auto* car = FindObjectOfType<VehicleBaseBehaviourScript>(false);
        return car && car->_vehicleChassis ? std::optional<Vector3>(car->_vehicleChassis->transform()->position())
                                           : std::nullopt;
    };
    ASSERT_TRUE(chassisAt());
    const float startX = chassisAt()->x;
    int crossings = 0;
    bool across = false;
    for (int i = 0; i < 2400 && crossings < 2; ++i) {
        Frames(1);
        const std::optional<Vector3> at = chassisAt();
        if (!at) continue;
        if (!across && at->x > 9.0f) {
            across = true;
            ++crossings;
            EXPECT_GT(at->y, -0.5f) << "on the deck, not in the water";
        } else if (across && at->x < startX + 1.0f) {
            across = false;
        }
    }
    EXPECT_EQ(crossings, 2);
    EXPECT_EQ(WorldBehaviourScript::Instance()->simulationState, WorldBehaviourScript::SimulationState::Win);
    EXPECT_FALSE(WorldBehaviourScript::Instance()->LastCompletionState());
}

}  // namespace
}  // namespace vz::game
