#pragma once

#include "core/PrefabManager.h"
#include "core/SettingsManager.h"
#include "engine/math/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "levels/KelvaWaterManager.h"
#include "levels/KelvaWaterShaderController.h"
#include "support/EngineFixture.h"

namespace vz::game::testing {

// An empty engine with the game's templates, a fresh physics world and a seeded random stream.
class WaterTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PhysicsWorld::Reset();
        Random::InitState(4242);
        PrefabManager::Instance();
        SettingsManager::Instance()->waterPhysics = 1;
    }
    void TearDown() override {
        EngineTest::TearDown();
        PhysicsWorld::Reset();
    }

    // A water body of that width at x, started (its surface built, its manager placed).
    static GameObject* MakeWater(int width, float x = 0.0f) {
        GameObject* go = PrefabManager::Instance()->waterMesh2Units.Instantiate();
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        go->GetComponent<KelvaWaterShaderController>()->waterWidth = width;
        Frames(1);
        return go;
    }
    static KelvaWaterShaderController* Surface(GameObject* go) { return go->GetComponent<KelvaWaterShaderController>(); }
    static KelvaWaterManager* Waves(GameObject* go) { return go->GetComponent<KelvaWaterManager>(); }
};

}  // namespace vz::game::testing
