#include <gtest/gtest.h>

#include <vector>

#include "WaterFixture.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "levels/WaterGrid.h"
#include "levels/WaterSplashVehicle.h"

namespace vz::game::testing {
namespace {

// Particles alive in the water's own splash objects, and the registry's splash effects.
int SplashParticles() {
    int n = 0;
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
        if (ps->gameObject()->name() == "waterSplashParticles(Clone)") n += ps->particleCount();
    return n;
}
int SplashEffects() {
    int n = 0;
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
        if (ps->gameObject()->name() == "splashFX(Clone)") ++n;
    return n;
}

// A falling box with a splash component, dropped from height y at x.
WaterSplashVehicle* DropPart(float x, float y) {
    GameObject* go = GameObject::Create("Part");
    go->transform()->SetPosition({x, y, 0.0f});
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<BoxCollider2D>()->SetSize({0.3f, 0.3f});
    return go->AddComponent<WaterSplashVehicle>();
}

TEST_F(WaterTest, ASplashEmitsThirtyParticlesPerUnitOfForce) {
    struct Case {
        float force;
        int particles;
    };
    for (const Case& c : {Case{1.0f, 30}, Case{0.55f, 16}, Case{0.0f, 0}}) {
        SCOPED_TRACE(::testing::Message() << "force " << c.force);
        GameObject* water = MakeWater(10, 2.0f);
        Waves(water)->CreateWaveAtX(5.0f, c.force);
        EXPECT_EQ(SplashParticles(), c.particles);
        // The ring lies at the splash's x on the water, halfway up the grid.
        ASSERT_EQ(Waves(water)->waterGrid->waves.size(), 1u);
        EXPECT_EQ(Waves(water)->waterGrid->waves[0].origin, Vector2(3.0f, 4.0f));
        EXPECT_FLOAT_EQ(Waves(water)->waterGrid->waves[0].forceMultiplier, c.force);
        for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>()) Destroy(ps->gameObject());
        Destroy(water);
        Frames(1);
    }
}

TEST_F(WaterTest, EachRunHasFiveWaveSplashesPerWaterBody) {
    GameObject* water = MakeWater(10);
    KelvaWaterManager* waves = Waves(water);
    Messenger::Broadcast(StaticStrings::Start);
    for (int i = 0; i < 6; ++i) waves->CreateWaveAtX(1.0f + static_cast<float>(i), 1.0f);
    EXPECT_EQ(waves->waterGrid->waves.size(), 5u);
    EXPECT_EQ(SplashParticles(), 5 * 30);
    // The next start clears the rings: five more.
    Messenger::Broadcast(StaticStrings::Stop);
    Messenger::Broadcast(StaticStrings::Start);
    EXPECT_TRUE(waves->waterGrid->waves.empty());
    for (int i = 0; i < 6; ++i) waves->CreateWaveAtX(1.0f, 1.0f);
    EXPECT_EQ(waves->waterGrid->waves.size(), 5u);
    EXPECT_EQ(SplashParticles(), 10 * 30);
}

TEST_F(WaterTest, WithWaterPhysicsOffAFallingPartMakesNoRingButACollisionStillSplashes) {
    GameObject* water = MakeWater(10);
    SettingsManager::Instance()->waterPhysics = 0;
    Messenger::Broadcast(StaticStrings::Start);
    WaterSplashVehicle* part = DropPart(5.0f, 6.0f);
    Frames(120);
    EXPECT_TRUE(part->triggered);
    EXPECT_TRUE(Waves(water)->waterGrid->waves.empty());
    EXPECT_EQ(SplashParticles(), 0);
    EXPECT_EQ(SplashEffects(), 0);

    // Re-armed by the stop, the part lands on a solid part of the water body above its surface:
    // the registry's effect shows.
    GameObject* raft = GameObject::Create("Raft", water->transform());
    raft->transform()->SetLocalPosition({5.0f, 5.5f, 0.0f});
    raft->AddComponent<BoxCollider2D>()->SetSize({10.0f, 0.5f});
    Messenger::Broadcast(StaticStrings::Stop);
    EXPECT_FALSE(part->triggered);
    part->transform()->SetPosition({5.0f, 6.0f, 0.0f});
    Frames(120);
    EXPECT_TRUE(part->triggered);
    EXPECT_EQ(SplashEffects(), 1);
}

TEST_F(WaterTest, AFallingPartSplashesOncePerRunAndNotWhenItStartsInTheWater) {
    GameObject* water = MakeWater(10);
    Messenger::Broadcast(StaticStrings::Start);
    WaterSplashVehicle* inside = DropPart(2.0f, 3.0f);
    inside->gameObject()->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    WaterSplashVehicle* falling = DropPart(7.0f, 8.0f);
    for (int i = 0; i < 120 && !falling->triggered; ++i) Frames(1);
    ASSERT_TRUE(falling->triggered);
    EXPECT_FALSE(inside->triggered);
    ASSERT_EQ(Waves(water)->waterGrid->waves.size(), 1u);
    EXPECT_FLOAT_EQ(Waves(water)->waterGrid->waves[0].origin.y, 4.0f);
    EXPECT_NEAR(Waves(water)->waterGrid->waves[0].origin.x, 7.0f, 0.3f);
    EXPECT_EQ(SplashParticles(), 30);
    Frames(120);
    EXPECT_FALSE(inside->triggered);
    // Out and back in within the same run: no second splash.
    falling->transform()->SetPosition({7.0f, 8.0f, 0.0f});
    Frames(120);
    EXPECT_EQ(Waves(water)->waterGrid->waves.size(), 1u);
}

TEST_F(WaterTest, AVehicleThatFallsInMakesOneWave) {
    GameObject* water = MakeWater(10);
    Messenger::Broadcast(StaticStrings::Start);
    GameObject* car = PrefabManager::Instance()->vehicleCar.Instantiate();
    car->transform()->SetPosition({4.0f, 8.0f, 0.0f});
    // Released as its event would release it.
    for (Rigidbody2D* body : car->GetComponentsInChildren<Rigidbody2D>()) {
        body->SetIsKinematic(false);
        body->WakeUp();
    }
    Frames(150);
    ASSERT_EQ(Waves(water)->waterGrid->waves.size(), 1u);
    EXPECT_NEAR(Waves(water)->waterGrid->waves[0].origin.x, 4.0f, 0.5f);
}

TEST_F(WaterTest, TheGridStepRemovesOneFadedRingAndCapsANodesForce) {
    auto grid = WaterGrid::CreateGridOfSize(1, 1);
    // Two rings on the node, both worn out: only the later one goes in this step.
    grid->CreateWaveAtPosition({0.0f, 0.0f}, 0.4f);
    grid->CreateWaveAtPosition({0.0f, 0.0f}, 0.45f);
    grid->waves[0].accumulator = 1.0f;
    grid->waves[1].accumulator = 1.0f;
    grid->Advance(0.0f);
    ASSERT_EQ(grid->waves.size(), 1u);
    EXPECT_FLOAT_EQ(grid->waves[0].forceMultiplier, 0.4f);

    // Two fresh rings push one node beyond the cap.
    grid->ClearForce();
    WaterNode& node = grid->nodes[0];
    node.accumulator = 2.0f;
    grid->CreateWaveAtPosition({0.0f, 0.0f}, 0.4f);
    grid->CreateWaveAtPosition({0.0f, 0.0f}, 0.4f);
    grid->Advance(0.0f);
    EXPECT_FLOAT_EQ(node.force, 0.5f);
    EXPECT_FALSE(node.sleeping);
    // The phase restarted with the first push from rest, not again with the second.
    EXPECT_FLOAT_EQ(node.accumulator, 0.0f);
    node.accumulator = 1.5f;
    node.ApplyForce(0.1f);
    EXPECT_FLOAT_EQ(node.accumulator, 1.5f);
    // The node decays at its damping and comes to rest.
    grid->waves.clear();
    grid->Advance(1.0f);
    EXPECT_FLOAT_EQ(node.force, 0.25f);
    grid->Advance(2.0f);
    EXPECT_EQ(node.force, 0.0f);
    EXPECT_TRUE(node.sleeping);
    EXPECT_FLOAT_EQ(grid->GetHeightAtPos(0, 0), 0.0f);
}

}  // namespace
}  // namespace vz::game::testing
