#pragma once

#include "engine/math/Vector2.h"

namespace vz {

enum class TouchPhase {
    Began,       // the finger (or primary mouse button) went down this frame
    Moved,       // it moved since the last frame
    Stationary,  // it is down and did not move
    Ended,       // it was lifted this frame
    Canceled,    // the system took it away (focus lost)
};

// One finger on the screen; on the desktop the primary mouse button acts as finger 0.
struct Touch {
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the bottom left
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0.0f;  // seconds since its position last changed
    int tapCount = 1;        // taps in quick succession at about the same spot
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace vz
