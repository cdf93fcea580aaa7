#pragma once

namespace vz {

// A platform service the main loop drives (input, physics, rendering, audio, web…).
// Systems run in ascending order of their priority at each stage.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual int priority() const { return 0; }
    // Start of a frame, before any component runs (input is read here).
    virtual void BeginFrame() {}
    // One physics step, after every FixedUpdate of that step; contact hooks are delivered here.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate: draw the frame.
    virtual void Render() {}
    // After end-of-frame routines and destroys.
    virtual void EndFrame() {}
    // From MainLoop::ResetEngine, after objects and clocks are reset: drop everything the ended run left.
    virtual void OnEngineReset() {}
};

}  // namespace vz
