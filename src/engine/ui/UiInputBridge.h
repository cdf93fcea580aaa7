#pragma once

namespace vz::ui {

// Feeds the event system from the input module at the start of every frame: the mouse position
// (every frame, so hover follows the interface), button presses and releases, the wheel, typed text,
// and keys, with auto-repeat for the editing keys while they are held. Installing twice does nothing.
class UiInputBridge {
public:
    static void Install();
    static void Uninstall();
    static bool installed();
    // One frame's worth of input (the installed hook calls it).
    static void Pump();
};

}  // namespace vz::ui
