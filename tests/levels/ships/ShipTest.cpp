/*
 * Checks the boats themselves, without the level's events: their hull parts and size, the crossing
 * animation, what a hull breaks on its way, and the funnel smoke. Boats are placed behind the
 * level at positive z, and PlayCrossAnim moves them toward the viewer by a signed distance over a
 * number of seconds. Tests with roads need a set order: water, one frame, bridge, running
 * simulation, and then the boat. The same crossing is repeated at several frame rates, because
 * breaking a road must not depend on the step length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../pieces/BridgeBuilder.h"
#include "core/PrefabManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/MainLoop.h"
#include "levels/KelvaWaterShaderController.h"
#include "levels/ShipBehaviour.h"
#include "levels/ShipCollider2D.h"
#include "levels/ShipCollider3D.h"
#include "levels/ShipPuff.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "pieces/BridgeLayers.h"

namespace vz::game::testing {
namespace {

using Brush = WorldBehaviourScript::BrushType;

// The helpers are public and static so that the free function CrossUnderBridge can use them too.
class Ships : public PiecesTest {
public:
    void SetUp() override {
        PiecesTest::SetUp();
        BridgeLayers::EnsureNamed();
        PrefabManager::Instance();
    }

    // A water body 20 wide from x = -10, its level-area box across depth 0.
    static void MakeWater() {
        GameObject* water = PrefabManager::Instance()->waterMesh2Units.Instantiate();
        water->transform()->SetPosition({-10.0f, -4.0f, 0.0f});
        water->GetComponent<KelvaWaterShaderController>()->waterWidth = 20;
    }
    // A boat with its waterline at (x, 0), behind the level at depth z.
    static ShipBehaviour* MakeBoat(const char* name = "shipPaddleboatLarge", float x = 0.0f, float z = 12.0f) {
        // The default depth of 12 suits the −26 crossing used below, which ends at −14, well past
        // the level at depth 0.
        GameObject* go = Prefab{name}.Instantiate();
        go->transform()->SetPosition({x, 0.0f, z});
        return go->GetComponent<ShipBehaviour>();
    }
};

TEST_F(Ships, EveryCrossingCraftHasAHullALengthAndFacesTheViewer) {
    const char* names[] = {"shipPaddleboatLarge", "shipPaddleboatSmall", "shipHouseBoat",   "shipHoverboat",
                           "shipContainerShip",   "shipYacht",           "shipCruiseShip", "airshipBiplane",
                           "airshipBlimp",        "airshipHelicopter"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        GameObject* go = Prefab{name}.Instantiate();
        auto* ship = go->GetComponent<ShipBehaviour>();
        ASSERT_NE(ship, nullptr);
        EXPECT_NE(ship->displayName, "SHIP");
        // Longer than wide, the length running along depth.
        EXPECT_GT(ship->GetShipLengthZ(), 2.0f);
        // The argument includes inactive objects, so a hull is found whether or not its part of
        // the craft is switched on.
        auto hulls = go->GetComponentsInChildren<ShipCollider3D>(true);
        ASSERT_EQ(hulls.size(), 1u);
        GameObject* outline = hulls[0]->Collider2DObject.get();
        ASSERT_NE(outline, nullptr);
        // The flat outline stays off on a craft that is not crossing; a hull pushed through a road
        // in that state leaves it whole, as a later test shows.
        EXPECT_FALSE(outline->activeSelf());
        ASSERT_NE(outline->GetComponent<ShipCollider2D>(), nullptr);
        EXPECT_TRUE(outline->GetComponent<ShipCollider2D>()->renderCollider);
        EXPECT_GE(outline->GetComponent<PolygonCollider2D>()->points().size(), 3u);
        // The bow (the side view's +x) points toward the viewer.
        Transform* look = go->transform()->Find("Look");
        ASSERT_NE(look, nullptr);
        // The turned direction has length 1, so a z below −0.99 leaves the bow at most about 8
        // degrees away from the viewer's direction.
        EXPECT_LT(look->TransformDirection({1.0f, 0.0f, 0.0f}).z, -0.99f);
    }
}

TEST_F(Ships, LengthAndOffsetComeFromTheSizeBoxTimesTheDepthScale) {
    GameObject* bare = GameObject::Create("Bare");
    auto* ship = bare->AddComponent<ShipBehaviour>();
    // Without a size box both values are zero, so callers can ask any craft for its length.
    EXPECT_EQ(ship->GetShipLengthZ(), 0.0f);
    EXPECT_EQ(ship->GetShipLengthZOffset(), 0.0f);
    GameObject* size = GameObject::Create("Size", bare->transform());
    auto* box = size->AddComponent<BoxCollider>();
    box->SetSize({1.0f, 1.0f, 5.0f});
    box->SetCenter({0.0f, 0.0f, 0.5f});
    ship->shipSizeCollider3D = Handle<GameObject>(size);
    // Depth is scaled by 2 and the other axes by 3, so a mixed-up axis shows: 5 × 2 = 10 and 0.5 ×
    // 2 = 1, where the wrong axis would give 15 and 1.5. The values were zero before the box was
    // set, so they are worked out when asked for and not kept from the first call.
    bare->transform()->SetLocalScale({3.0f, 3.0f, 2.0f});
    EXPECT_FLOAT_EQ(ship->GetShipLengthZ(), 10.0f);
    EXPECT_FLOAT_EQ(ship->GetShipLengthZOffset(), 1.0f);
}

TEST_F(Ships, StoppingACrossingPutsTheBoatAtItsEnd) {
    ShipBehaviour* boat = MakeBoat();
    boat->PlayCrossAnim(6.0f, -26.0f);
    EXPECT_TRUE(boat->IsSimulating());
    Frames(60);
    const float z = boat->transform()->position().z;
    // One second of six covers 26 / 6, about 4.33 units, so the boat is near 7.67.
    EXPECT_NEAR(z, 12.0f - 26.0f / 6.0f, 0.1f);
    boat->StopAnimations();
    EXPECT_FALSE(boat->IsSimulating());
    // A stop does not freeze the boat where it is: it jumps to the end of the path, 12 − 26 = −14.
    EXPECT_FLOAT_EQ(boat->transform()->position().z, -14.0f);
    Frames(10);
    // Further frames must not move it, which shows that the animation has ended and was not merely
    // paused.
    EXPECT_FLOAT_EQ(boat->transform()->position().z, -14.0f);
}

// Where a low road and a high road cross the boat's path, and what became of them.
struct Outcome {
    bool lowBroken = false;
    bool highBroken = false;
    float lowDepth = 0.0f;
    float boatDepth = 0.0f;
};

// Runs one complete crossing under a low and a high road and returns what is left. The caller must
// have made the water and let a frame pass. The steps go straight through the main loop, since the
// frame length depends on the rate under test.
Outcome CrossUnderBridge(double fps) {
    BridgePlan plan;
    plan.anchors = {{{-2.0f, 0.5f}, true}, {{2.0f, 0.5f}, true}, {{-2.0f, 4.0f}, true}, {{2.0f, 4.0f}, true}};
    plan.pieces = {{0, 1, Brush::BrushRoad}, {2, 3, Brush::BrushRoad}};
    Bridge bridge = BuildBridge(plan);
    // The run starts before the boat exists, so the roads are already simulated when the hull
    // reaches them.
    StartRun();
    ShipBehaviour* boat = Ships::MakeBoat();
    boat->PlayCrossAnim(6.0f, -26.0f);
    Outcome out;
    // Half a second longer than the crossing, so that the boat has arrived at any rate: 195 frames
    // at 30 fps, 1560 at 240 fps.
    const int frames = static_cast<int>(6.5 * fps);
    for (int i = 0; i < frames; ++i) MainLoop::Instance().Frame(1.0 / fps);
    out.lowBroken = bridge.piece(0)->IsBroken();
    out.highBroken = bridge.piece(1)->IsBroken();
    out.lowDepth = bridge.piece(0)->transform()->position().z;
    out.boatDepth = boat->transform()->position().z;
    return out;
}

TEST_F(Ships, ABoatBreaksTheLowRoadInItsPathAndPassesUnderTheHighOneAtAnyFrameRate) {
    for (double fps : {30.0, 60.0, 240.0}) {
        SCOPED_TRACE(::testing::Message() << fps << " fps");
        TearDown();
        SetUp();
        MakeWater();
        // One frame lets the water start and build its surface before the bridge and the boat are
        // added.
        Frames(1);
        const Outcome out = CrossUnderBridge(fps);
        EXPECT_TRUE(out.lowBroken);
        EXPECT_FALSE(out.highBroken);
        // It tumbled away toward the viewer, the way the boat went.
        EXPECT_LT(out.lowDepth, -3.9f);
        // The end is met exactly at each rate, so the last step is cut to the path's end and does
        // not overshoot.
        EXPECT_FLOAT_EQ(out.boatDepth, -14.0f);
    }
}

TEST_F(Ships, AHullContactOutsideACrossingOrOnABrokenPieceBreaksNothingMore) {
    MakeWater();
    Frames(1);
    BridgePlan plan;
    plan.anchors = {{{-2.0f, 0.5f}, true}, {{2.0f, 0.5f}, true}, {{5.0f, 0.5f}, true}, {{9.0f, 0.5f}, true}};
    // Two separate roads at the same height: piece 0 spans x from −2 to 2, and piece 1 from 5 to
    // 9.
    plan.pieces = {{0, 1, Brush::BrushRoad}, {2, 3, Brush::BrushRoad}};
    Bridge bridge = BuildBridge(plan);
    StartRun();
    // Pushed through the level area without a crossing: no outline, nothing breaks.
    ShipBehaviour* idle = MakeBoat("shipPaddleboatLarge", 0.0f, 3.0f);
    for (int i = 0; i < 60; ++i) {
        // Moves the hull from depth 3 to −2.9 in steps of 0.1, through the road's depth at 0,
        // without calling PlayCrossAnim.
        idle->transform()->SetPosition({0.0f, 0.0f, 3.0f - 0.1f * static_cast<float>(i)});
        Frames(1);
    }
    EXPECT_FALSE(bridge.piece(0)->IsBroken());

    // A piece already broken does not tumble a second time.
    bridge.piece(1)->ForceBreak();
    Frames(1);
    // Taken after the break has had a frame to settle, as the reference for the check after the
    // crossing.
    const float depth = bridge.piece(1)->transform()->position().z;
    ShipBehaviour* boat = MakeBoat("shipPaddleboatLarge", 7.0f, 12.0f);
    boat->PlayCrossAnim(6.0f, -26.0f);
    // About 6.7 s, enough for the whole six-second crossing.
    Frames(400);
    EXPECT_TRUE(bridge.piece(1)->IsBroken());
    // A second tumble would have carried the piece toward the viewer and changed its depth.
    EXPECT_FLOAT_EQ(bridge.piece(1)->transform()->position().z, depth);
    // The boat crossed at x = 7, clear of this road, so the crossing breaks what lies in its path
    // and nothing beside it.
    EXPECT_FALSE(bridge.piece(0)->IsBroken());
}

TEST_F(Ships, FunnelSmokeIsMadeAtCreationFollowsTheFunnelAndGoesAtAStop) {
    ShipBehaviour* boat = MakeBoat("shipPaddleboatLarge", 3.0f, 12.0f);
    ShipPuff* puff = boat->GetComponentInChildren<ShipPuff>(true);
    ASSERT_NE(puff, nullptr);
    ASSERT_NE(puff->puffGo.get(), nullptr);
    Frames(2);
    EXPECT_EQ(puff->puffGo->transform()->position(), puff->transform()->position());
    auto* smoke = puff->puffGo->GetComponentInChildren<ParticleSystem>(true);
    // The smoke object exists from creation but stays silent until StartPuffing.
    EXPECT_FALSE(smoke->isPlaying());
    puff->StartPuffing();
    EXPECT_TRUE(smoke->isPlaying());
    boat->PlayCrossAnim(1.0f, -10.0f);
    // Half of the one-second crossing, so the funnel is moving while the positions are compared.
    // They must match exactly, which means the smoke is placed after the boat has moved in the
    // same frame.
    Frames(30);
    EXPECT_EQ(puff->puffGo->transform()->position(), puff->transform()->position());
    // Gone with the stop, made again by the next start.
    Messenger::Broadcast(StaticStrings::Stop);
    // The frame lets the removal take effect before the handle is read.
    Frames(1);
    EXPECT_EQ(puff->puffGo.get(), nullptr);
    // StartPuffing creates the smoke object again if it is gone, so the handle must be read anew;
    // the earlier particle system pointer is no longer valid.
    puff->StartPuffing();
    ASSERT_NE(puff->puffGo.get(), nullptr);
    EXPECT_TRUE(puff->puffGo->GetComponentInChildren<ParticleSystem>(true)->isPlaying());

    // A boat that makes no smoke of its own leaves it where it was made, but can still be started.
    GameObject* quiet = GameObject::Create("Quiet");
    auto* still = quiet->AddComponent<ShipPuff>(Prefab{"shipPuff"}, true);
    // Noted before the parent object moves, so the later comparison shows that this smoke did not
    // follow it to (5, 5, 5).
    const Vector3 madeAt = still->puffGo->transform()->position();
    quiet->transform()->SetPosition({5.0f, 5.0f, 5.0f});
    Frames(3);
    EXPECT_EQ(still->puffGo->transform()->position(), madeAt);
    EXPECT_FALSE(still->hacked);
    still->StartPuffing();
    EXPECT_TRUE(still->puffGo->GetComponentInChildren<ParticleSystem>(true)->isPlaying());
}

}  // namespace
}  // namespace vz::game::testing
