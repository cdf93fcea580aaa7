#pragma once

namespace vz {

// Gameplay video recording of the mobile builds; the desktop game has none.
class ScreenRecorder {
public:
    static bool IsAvailable() { return false; }
    static bool IsRecording() { return false; }
    // Always false: nothing starts.
    static bool Start() { return false; }
    static void Stop() {}
};

}  // namespace vz
