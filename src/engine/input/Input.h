#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace vz {

// What the player is doing this frame, as the game polls it. Edges (…Down, …Up) hold for exactly
// one frame. Screen positions are pixels with the origin at the bottom left of the window (or the
// off-screen frame when headless) and y growing upwards; the top edge is Screen height.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // 0 left, 1 right, 2 middle (up to 6 for extra buttons).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Whether the number names a mouse button at all; the button queries answer false for any other.
    static bool IsMouseButton(int button);
    // A key or mouse button held / pressed / released this frame.
    static bool anyKey();
    static bool anyKeyDown();
    static bool anyKeyUp();

    static Vector3 mousePosition();
    // The pointer's latest event came from a finger on a touch screen, not from a mouse.
    static bool mouseFromTouch();
    // This frame's wheel movement: y > 0 away from the player, x > 0 to the right.
    static Vector2 mouseScrollDelta();
    // Text typed this frame (UTF-8), with '\b' for Backspace and '\n' for Return, repeats included.
    static const std::string& inputString();

    // Fingers on the screen; on the desktop the primary mouse button is finger 0.
    static int touchCount();
    // Out of range gives a default Touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool mousePresent() { return true; }
};

}  // namespace vz
