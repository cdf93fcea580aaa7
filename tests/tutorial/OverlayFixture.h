#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "tutorial/VuzazevOverlay.h"

namespace vz::game::testing {

// An empty engine with a private data folder and preference store, and the overlay host started.
class OverlayTest : public vz::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AppPaths::SetDataRoot(data.path());
        ASSERT_TRUE(PlayerPrefs::Open(AppPaths::PreferencesFile()));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        AppPaths::SetDataRoot({});
        EngineTest::TearDown();
    }

    // The host after its first frame, so its Escape watch runs.
    VuzazevOverlay* Host() {
        VuzazevOverlay* host = VuzazevOverlay::Instance();
        if (!host->hasStarted()) Frames(1);
        return host;
    }

    // One frame in which Escape goes down, then one in which it comes up again.
    static void PressEscape() {
        InputEvent down;
        down.type = InputEvent::Type::KeyDown;
        down.key = KeyCode::Escape;
        InputSystem::Instance().Inject(down);
        Frames(1);
        InputEvent up = down;
        up.type = InputEvent::Type::KeyUp;
        InputSystem::Instance().Inject(up);
        Frames(1);
    }

    vz::testing::TempDir data;
};

}  // namespace vz::game::testing
