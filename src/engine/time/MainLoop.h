#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vz {

class EngineSystem;

// Runs frames in the engine's order:
// systems' BeginFrame (input) → pending Starts → for each due physics step { Starts, FixedUpdate,
// systems' FixedStep (physics and contacts) } → Starts → Update → routines → LateUpdate →
// systems' Render → end-of-frame routines → pending destroys → scene loads → systems' EndFrame.
class MainLoop {
public:
    static MainLoop& Instance();

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // Advances the clocks by realDelta seconds of real time and runs one frame.
    void Frame(double realDelta);
    // Runs frames until Application::Quit() goes through or frameLimit frames have run (0: no limit).
    // The frame source gives the real time of each frame; headless runs give a fixed 1/60 s.
    void Run(const std::function<double()>& frameDelta, uint64_t frameLimit,
             const std::function<bool()>& keepRunning = {});

    // Resets clocks, objects, scenes, routines and the bus (tests and shutdown).
    static void ResetEngine();

private:
    std::vector<EngineSystem*> systems_;
};

}  // namespace vz
