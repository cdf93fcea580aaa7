#pragma once

#include "engine/input/KeyCode.h"

namespace vz::ui {

// The game's keyboard shortcuts: the input module's key queries, silent while an input field has the
// keyboard and in the frame in which one took a key (so the Return that ends an edit is no hotkey).
class Hotkeys {
public:
    static bool blocked();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
};

}  // namespace vz::ui
