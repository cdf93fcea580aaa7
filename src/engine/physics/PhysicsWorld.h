#pragma once

#include <cstdint>
#include <memory>

#include "engine/time/EngineSystem.h"

namespace vz {

namespace detail {
class WorldCore;
}

// The engine's one 2D physics world, driven by the main loop: each fixed step it teleports bodies
// whose transforms code moved, steps the simulation (gravity (0, -9.81), 8 velocity and 3 position
// iterations, sleeping on), writes the simulated poses back to the transforms and then delivers the
// contact and trigger call-backs found during the step. Created on first use.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();
    // The world if it exists (null before first use and after shutdown).
    static PhysicsWorld* Current();
    // Throws the world away and starts an empty one (test fixtures). Components that survive stay
    // detached until they are enabled again.
    static void Reset();

    ~PhysicsWorld() override;

    int priority() const override { return -100; }
    void FixedStep(float dt) override;
    // Delivers contact events buffered since the last step (a trigger enabled in Update reports
    // its overlaps within the same frame).
    void Render() override;
    // MainLoop::ResetEngine: a fresh world, default layer matrix and settings included.
    void OnEngineReset() override;

    uint64_t stepCount() const;
    detail::WorldCore& core() { return *core_; }

private:
    PhysicsWorld();
    void Restart();
    std::unique_ptr<detail::WorldCore> core_;
};

}  // namespace vz
