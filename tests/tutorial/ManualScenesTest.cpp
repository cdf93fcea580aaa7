/*
 * Loads the manual's scenes by name and checks what they build. The picture scenes are compared
 * with fixed counts of anchors and connecting pieces, and the vehicle scene must leave the manual
 * open with its vehicle list showing. Scenes are registered before each test, and frames are run
 * after each load before anything is inspected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/ManualScenes.h"
#include "tutorial/VuzazevManualPanel.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game::testing {
namespace {

class ManualScenesTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        RegisterManualScenes();
    }
    void TearDown() override {
        OverlayTest::TearDown();
        // Reset after the base teardown, so that no physics state passes into the next test.
        PhysicsWorld::Reset();
    }
};

// The pictures show what the manual says only if every planned piece was really built.
TEST_F(ManualScenesTest, PictureScenesBuildEveryPlannedPiece) {
    struct Case {
        std::string picture;
        size_t anchors;
        size_t pieces;
    };
    // The numbers are anchors, then pieces: "drawbridge" must end up with 7 anchors and 6
    // connecting objects.
    const std::vector<Case> cases = {
        {"building", 9, 15}, {"collapse", 9, 15}, {"run", 9, 15}, {"materials", 9, 12}, {"drawbridge", 7, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // Single mode replaces the scene of the previous round, so the counts do not add up over
        // the loop.
        SceneManager::LoadSceneNow("ManualPicture-" + c.picture, LoadSceneMode::Single);
        Frames(2);
        WorldBehaviourScript* world = WorldBehaviourScript::Instance();
        EXPECT_EQ(world->GetAllAnchors(true).size(), c.anchors);
        EXPECT_EQ(world->GetAllConnectingObjects().size(), c.pieces);
    }
}

TEST_F(ManualScenesTest, VehicleSceneOpensTheManualOnTheVehicleList) {
    SceneManager::LoadSceneNow("ManualVehicles", LoadSceneMode::Single);
    Frames(3);
    VuzazevOverlay* host = VuzazevOverlay::Instance();
    // Both the pointer and the active state are checked, since the next line goes through the
    // pointer.
    ASSERT_TRUE(host->manual && host->manual->activeSelf());
    auto* panel = host->manual->GetComponent<VuzazevManualPanel>();
    ASSERT_TRUE(panel->vehicleContainer);
    EXPECT_TRUE(panel->vehicleContainer->gameObject()->activeSelf());
}

}  // namespace
}  // namespace vz::game::testing
