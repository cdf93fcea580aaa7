#pragma once

#include <cstdint>
#include <optional>

#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace vz::game::InputWrapper {

// The one touch the building screen reads, made from the primary pointer button: finger 0, tap
// count 1, no multi-finger or double-tap gestures. Refreshed by the first read of a rendered frame
// (not of a game-clock value, so a paused run keeps its input); a press and a release in one frame
// report began in that frame and ended in the next, so every gesture gets its release.
class SimulateTouchWithMouse {
public:
    // The one instance, made on first use and kept for the whole run of the program.
    static SimulateTouchWithMouse& Instance();

    // The touch of this frame; none while the button is up and was not just let go.
    const std::optional<Touch>& FakeTouch();

    // Forgets everything (between engine resets in tests).
    void Reset();

private:
    void Refresh();

    uint64_t lastUpdateFrame_ = ~uint64_t{0};
    double lastUpdateRealtime_ = -1.0;
    Vector3 prevMousePos_;
    std::optional<Touch> fakeTouch_;
    bool endPending_ = false;
};

// The touch source of the building screen's handler.
class Input {
public:
    // 1 while the simulated touch exists, else 0.
    static int touchCount();
    // The simulated touch whatever the index; a default touch when there is none.
    static Touch GetTouch(int index);
};

}  // namespace vz::game::InputWrapper
