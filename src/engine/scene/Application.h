#pragma once

#include <string>

namespace vz {

// Process-wide facts and requests: headless mode, quitting, pausing.
class Application {
public:
    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool value) { headless_ = value; }
    static bool isPlaying() { return true; }
    static std::string platform() { return "Linux"; }

    // Asks every live component's OnApplicationQuit; the loop stops unless one calls CancelQuit().
    static void Quit();
    static void CancelQuit() { quitCancelled_ = true; }
    static bool quitRequested() { return quitRequested_; }
    // True from the moment a quit goes through (sounds and managers check it while shutting down).
    static bool isQuitting() { return quitting_; }
    static void SetPaused(bool paused);
    static void Reset();

private:
    static inline bool headless_ = false;
    static inline bool quitRequested_ = false;
    static inline bool quitCancelled_ = false;
    static inline bool quitting_ = false;
};

}  // namespace vz
