/*
 * Drives the engine one frame at a time: Frame advances the shared Time clocks, then calls
 * systems, objects and routines in a fixed order, and Run repeats it until something asks to stop.
 * Systems are held as plain pointers that the loop does not own, so each must be removed before it
 * is destroyed.
 */
#include "engine/time/MainLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/bus/Messenger.h"
#include "engine/scene/Application.h"
#include "engine/scene/ObjectRuntime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/EngineSystem.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace vz {

MainLoop& MainLoop::Instance() {
    static MainLoop loop;
    return loop;
}

void MainLoop::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    // Systems of equal priority keep the order they were added in. Priorities are compared only
    // here, so a later change shows only after another system is added.
    std::stable_sort(systems_.begin(), systems_.end(), [](EngineSystem* a, EngineSystem* b) { return a->priority() < b->priority(); });
}

void MainLoop::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void MainLoop::Frame(double realDelta) {
    auto& s = Time::s_;
    auto& rt = ObjectRuntime::Instance();
    auto& routines = RoutineScheduler::Instance();

    // A clock that ran backwards or reports garbage passes no time, rather than freezing it for good.
    if (!std::isfinite(realDelta) || realDelta < 0.0) realDelta = 0.0;
    s.realtime += realDelta;
    float unscaled = static_cast<float>(realDelta);
    // Limits how much game time one long frame can bring, and so its physics steps. With a maximum
    // of 0.1 and a time scale of 0.5, a 2 s frame adds 2 to realtime, 0.1 to unscaledTime and 0.05
    // to time.
    if (unscaled > s.maximumDeltaTime) unscaled = s.maximumDeltaTime;
    s.unscaledDeltaTime = unscaled;
    s.unscaledTime += unscaled;
    s.deltaTime = unscaled * s.timeScale;
    s.time += s.deltaTime;
    ++s.frameCount;

    // A copy, so systems may be added or removed during the frame; the change counts from the next
    // one.
    auto systems = systems_;
    for (EngineSystem* sys : systems) sys->BeginFrame();
    rt.RunPendingStarts();

    // Physics steps follow scaled time; the small tolerance keeps 3 × 1/60 from missing a step.
    const double step = s.fixedDeltaTime;
    // Runs no step or several: with a step of 0.02 and time at 0.05, steps end at 0.02 and 0.04,
    // and the rest waits.
    while (s.fixedTime + step <= s.time + 1e-9) {
        s.fixedTime += step;
        s.inFixedStep = true;
        rt.RunPendingStarts();
        rt.CallFixedUpdate();
        for (EngineSystem* sys : systems) sys->FixedStep(s.fixedDeltaTime);
        s.inFixedStep = false;
    }

    rt.RunPendingStarts();
    rt.CallUpdate();
    routines.ResumeAfterUpdate();
    rt.CallLateUpdate();
    for (EngineSystem* sys : systems) sys->Render();
    routines.ResumeEndOfFrame();
    rt.ProcessDestroys();
    SceneManager::ProcessPendingLoads();
    for (EngineSystem* sys : systems) sys->EndFrame();
}

void MainLoop::Run(const std::function<double()>& frameDelta, uint64_t frameLimit, const std::function<bool()>& keepRunning) {
    uint64_t frames = 0;
    // Conditions are tested between frames, so a frame that requests quitting still finishes.
    while (!Application::quitRequested()) {
        if (frameLimit && frames >= frameLimit) break;
        if (keepRunning && !keepRunning()) break;
        Frame(frameDelta());
        ++frames;
    }
}

void MainLoop::ResetEngine() {
    SceneManager::Reset();
    ObjectRuntime::Instance().ProcessDestroys();
    ObjectRuntime::Instance().Reset();
    RoutineScheduler::Instance().Clear();
    Messenger::Reset();
    Time::Reset();
    Application::Reset();
    // The systems stay registered after a reset.
    auto systems = Instance().systems_;
    for (EngineSystem* sys : systems) sys->OnEngineReset();
}

}  // namespace vz
