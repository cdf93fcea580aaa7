#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "levels/LevelParametersScript.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/BaseConnectingPiece.h"
#include "pieces/TitleLetterAttachToAnchors.h"
#include "ui/menus/IntroLevelScene.h"
#include "ui/menus/IntroTitleLetters.h"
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

// The title's letters stand over the stored bridge: while the demonstration runs each hangs from the
// two bridge anchors nearest to it and is carried by them; a new level takes them down and puts them
// back where the scene placed them.
TEST_F(IntroLevelTest, TheTitleLettersHangFromTheBridgeWhileItRunsAndComeDownForANewLevel) {
    LevelManager::Instance()->LoadMainMenu();
    Frames(3);
    const std::vector<TitleLetterAttachToAnchors*> letters = FindObjectsOfType<TitleLetterAttachToAnchors>(false);
    ASSERT_EQ(letters.size(), IntroTitleLetters::kTitle.size());
    for (TitleLetterAttachToAnchors* letter : letters) {
        SCOPED_TRACE(letter->gameObject()->name());
        GameObject* go = letter->gameObject();
        ASSERT_NE(go->GetComponent<Rigidbody2D>(), nullptr);
        const std::vector<HingeJoint2D*> hinges = go->GetComponents<HingeJoint2D>();
        ASSERT_EQ(hinges.size(), 2u);
        // Two different anchors of the player's bridge (the stored solution), not the level's fixed ones.
        ASSERT_TRUE(letter->anchorA && letter->anchorB);
        EXPECT_NE(letter->anchorA.get(), letter->anchorB.get());
        for (const Handle<GameObject>& anchor : {letter->anchorA, letter->anchorB}) {
            auto* script = anchor->GetComponent<AnchorBehaviourScript>();
            ASSERT_NE(script, nullptr);
            EXPECT_FALSE(script->isKinematic);
        }
        EXPECT_EQ(hinges[0]->connectedBody(), letter->anchorA->GetComponent<Rigidbody2D>());
        EXPECT_EQ(hinges[1]->connectedBody(), letter->anchorB->GetComponent<Rigidbody2D>());
    }
    // The car drives onto the bridge below them; the bridge keeps them up.
    Frames(200);
    for (TitleLetterAttachToAnchors* letter : letters) {
        const Vector3 at = letter->transform()->position();
        EXPECT_NEAR(at.x, letter->originalPos.x, 0.5f) << letter->gameObject()->name();
        EXPECT_NEAR(at.y, letter->originalPos.y, 0.5f) << letter->gameObject()->name();
    }

    WorldBehaviourScript::Instance()->ClearAllLevelForLoading(false);
    for (TitleLetterAttachToAnchors* letter : letters) {
        SCOPED_TRACE(letter->gameObject()->name());
        EXPECT_TRUE(letter->gameObject()->GetComponents<HingeJoint2D>().empty());
        EXPECT_EQ(letter->gameObject()->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_EQ(letter->transform()->position(), letter->originalPos);
    }
}

}  // namespace
}  // namespace vz::game
