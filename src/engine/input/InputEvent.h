#pragma once

#include <cstdint>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace vz {

// One thing the player did, as the input system consumes it, whatever produced it (the window's
// event queue, an input script or a test). Positions are screen pixels with the origin at the
// bottom left, like Input::mousePosition().
struct InputEvent {
    enum class Type {
        KeyDown,      // key (repeat: held down long enough to auto-repeat)
        KeyUp,        // key
        MouseMove,    // position
        MouseDown,    // button (0 left, 1 right, 2 middle), position when hasPosition
        MouseUp,      // button, position when hasPosition
        Wheel,        // delta: x right, y away from the player
        Text,         // text (UTF-8)
        TouchDown,    // finger, position
        TouchMove,    // finger, position
        TouchUp,      // finger, position
        FocusLost,    // the window lost the keyboard: everything held is let go
        Resize,       // width, height of the window
        Quit,         // the player closed the window
    };

    Type type = Type::KeyDown;
    KeyCode key = KeyCode::None;
    bool repeat = false;
    int button = 0;
    int64_t finger = 0;
    Vector2 position;
    bool hasPosition = false;
    Vector2 delta;
    std::string text;
    int width = 0;
    int height = 0;
    bool fromTouch = false;  // a mouse event the platform made up from a finger

    bool operator==(const InputEvent&) const = default;
};

}  // namespace vz
