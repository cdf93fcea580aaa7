#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "progress/StatsManager.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace vz::game::testing {

// A clean engine whose data folder and resource folder are fresh temporary folders, and a statistics
// manager created but not yet started (so the bundled resource is read only when a test runs a frame).
class StatsTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppPaths::SetDataRoot(data.path());
        AppPaths::SetResourceRoot(resources.path());
        manager = GameObject::Create("Stats")->AddComponent<StatsManager>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AppPaths::SetResourceRoot({});
        AppPaths::SetDataRoot({});
    }

    vz::testing::TempDir data;
    vz::testing::TempDir resources;
    StatsManager* manager = nullptr;
};

}  // namespace vz::game::testing
