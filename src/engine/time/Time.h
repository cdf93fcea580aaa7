#pragma once

#include <cstdint>

namespace vz {

struct TimeState {
    double time = 0.0;
    float deltaTime = 0.0f;
    double unscaledTime = 0.0;
    float unscaledDeltaTime = 0.0f;
    double realtime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    float maximumDeltaTime = 1.0f / 3.0f;
};

// Game clock, advanced by the main loop once per frame.
class Time {
public:
    // Scaled game time and delta (seconds); stand still while timeScale is 0.
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    static float deltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    // Seconds since start-up; headless runs advance it by the fixed frame time.
    static double realtimeSinceStartup() { return s_.realtime; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
    static float fixedTime() { return static_cast<float>(s_.fixedTime); }
    static double fixedTimeAsDouble() { return s_.fixedTime; }
    static uint64_t frameCount() { return s_.frameCount; }
    static bool inFixedTimeStep() { return s_.inFixedStep; }
    // The longest a single frame may advance the game clock.
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }

    static void Reset();

private:
    friend class MainLoop;
    using State = TimeState;
    static inline TimeState s_{};
};

}  // namespace vz
