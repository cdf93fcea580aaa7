#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/time/EngineSystem.h"

namespace vz {

// Turns the player's events into the per-frame state Input reports. At the start of every frame it
// takes, in this order, the events a test injected, the input script's events due on this frame and
// (in a window) the window's event queue; the edges (down this frame, up this frame) last until the
// next frame starts. The primary mouse button also plays finger 0, so touch code runs on the desktop.
class InputSystem : public EngineSystem {
public:
    // The one input system; joins the main loop on first use.
    static InputSystem& Instance();
    ~InputSystem() override;

    int priority() const override { return -100; }  // before everything else in a frame
    void BeginFrame() override;
    void OnEngineReset() override;

    // Read the window's event queue every frame (SDL must be initialised). Draining it also means
    // a closed window asks Application::Quit().
    void SetSdlEvents(bool enabled) { sdlEvents_ = enabled; }
    bool sdlEvents() const { return sdlEvents_; }
    // Plays a script from the next frame on (that frame is the script's frame 1).
    void SetScript(InputScript script);
    // False (and a log line) when the file cannot be read; the old script, if any, stays.
    bool LoadScript(const std::string& path);
    // True once every scripted event has been delivered (or no script is set).
    bool scriptFinished() const { return next_ >= script_.entries().size(); }
    // Delivered at the start of the next frame.
    void Inject(InputEvent event) { injected_.push_back(std::move(event)); }
    // The window's size: mouse positions are flipped with its height.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    bool GetKey(KeyCode key) const { return Test(held_, key); }
    bool GetKeyDown(KeyCode key) const { return Test(down_, key); }
    bool GetKeyUp(KeyCode key) const { return Test(up_, key); }
    bool anyKey() const { return heldCount_ > 0; }
    bool anyKeyDown() const { return anyDown_; }
    bool anyKeyUp() const { return anyUp_; }
    Vector2 mousePosition() const { return mouse_; }
    // The pointer's latest event was made up by the platform from a finger (a touch screen).
    bool mouseFromTouch() const { return mouseFromTouch_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return text_; }
    const std::vector<Touch>& touches() const { return touches_; }

    // Two touches count as taps of one series when the second begins this soon after the first
    // ended, this close to it.
    static constexpr double kTapInterval = 0.3;
    static constexpr float kTapDistance = 40.0f;

private:
    InputSystem();

    struct Finger {
        int64_t source = 0;  // platform finger id; -1 for the mouse
        Vector2 frameStart;
        double lastChange = 0.0;
        bool endPending = false;  // went up in the frame it came down: shown as ended next frame
        TouchPhase pendingPhase = TouchPhase::Ended;
        Touch touch;
    };
    using KeyBits = std::array<bool, kKeyCodeLimit>;
    static bool Test(const KeyBits& bits, KeyCode key) {
        const int i = static_cast<int>(key);
        return i > 0 && i < kKeyCodeLimit && bits[static_cast<size_t>(i)];
    }

    void StartFrame();
    void Apply(const InputEvent& e);
    // A scripted finger also moves and presses the pointer, marked as made up from a touch, as a
    // touch screen's platform does; so a script drives the interface with taps as a player would.
    void ApplyPointerFromTouch(const InputEvent& touch);
    void FinishFrame();
    void Press(KeyCode key);
    void Release(KeyCode key);
    void FingerDown(int64_t source, Vector2 at);
    void FingerMove(int64_t source, Vector2 at);
    void FingerUp(int64_t source, Vector2 at, bool canceled);
    Finger* FindFinger(int64_t source);
    void ClearState();

    bool sdlEvents_ = false;
    InputScript script_;
    size_t next_ = 0;
    uint64_t scriptFrame_ = 0;
    std::vector<InputEvent> injected_;
    int width_ = 1280;
    int height_ = 720;

    KeyBits held_{}, down_{}, up_{};
    int heldCount_ = 0;
    bool anyDown_ = false;
    bool anyUp_ = false;
    Vector2 mouse_;
    bool mouseFromTouch_ = false;
    Vector2 scroll_;
    std::string text_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    double lastTapEnd_ = -1e9;
    Vector2 lastTapAt_;
    int lastTapCount_ = 0;
};

}  // namespace vz
