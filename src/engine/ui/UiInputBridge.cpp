#include "engine/ui/UiInputBridge.h"

#include <array>
#include <string>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"

namespace vz::ui {
namespace {

constexpr double kRepeatDelay = 0.5;
constexpr double kRepeatInterval = 1.0 / 30.0;
constexpr int kTouchPointerId = 0;

// Keys an input field acts on again while they are held.
constexpr std::array<KeyCode, 8> kRepeating = {KeyCode::Backspace, KeyCode::Delete,     KeyCode::LeftArrow,
                                               KeyCode::RightArrow, KeyCode::UpArrow,   KeyCode::DownArrow,
                                               KeyCode::Home,      KeyCode::End};

struct State {
    bool installed = false;
    int hook = 0;
    std::array<double, kRepeating.size()> nextRepeat{};
    bool touchPointer = false;
};
State& S() {
    static State s;
    return s;
}

UiKeyEvent KeyEvent(KeyCode key, bool down) {
    UiKeyEvent e;
    e.keyCode = static_cast<int>(key);
    e.down = down;
    e.shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    e.control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl) ||
                Input::GetKey(KeyCode::LeftCommand) || Input::GetKey(KeyCode::RightCommand);
    e.alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    return e;
}

}  // namespace

void UiInputBridge::Install() {
    State& s = S();
    if (s.installed) return;
    s.installed = true;
    s.hook = UiSystem::Instance().AddBeginFrameHook(Pump);
}

void UiInputBridge::Uninstall() {
    State& s = S();
    if (!s.installed) return;
    UiSystem::Instance().RemoveBeginFrameHook(s.hook);
    s = State{};
}

bool UiInputBridge::installed() { return S().installed; }

void UiInputBridge::Pump() {
    EventSystem& es = EventSystem::Current();
    // The frame's layout ran just before this hook.
    es.BeginInputBatch();
    // A pointer made up from a finger is the interface's touch pointer: it hovers only while the
    // finger is down, so lifting it after a tap makes what it was over see the pointer leave.
    State& state = S();
    const bool touch = Input::mouseFromTouch();
    if (touch != state.touchPointer) {
        es.RemovePointer(state.touchPointer ? kTouchPointerId : EventSystem::kMousePointerId);
        state.touchPointer = touch;
    }
    const int id = touch ? kTouchPointerId : EventSystem::kMousePointerId;
    if (!touch || Input::GetMouseButton(0) || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0))
        es.MovePointer(Input::mousePosition().xy(), id);
    for (int b = 0; b < 3; ++b) {
        auto button = static_cast<InputButton>(b);
        if (Input::GetMouseButtonDown(b)) es.PressPointer(button, id);
        if (Input::GetMouseButtonUp(b)) es.ReleasePointer(button, id);
    }
    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.sqrMagnitude() > 0.0f) es.ScrollPointer(wheel, id);

    // Typed text without the control characters: Backspace and Return arrive as keys.
    std::string typed;
    for (char c : Input::inputString())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed.push_back(c);
    if (!typed.empty()) es.ProcessTextInput(typed);

    double now = Time::realtimeSinceStartup();
    // Most frames change no key: the whole keyboard is only read when one did.
    if (Input::anyKeyDown() || Input::anyKeyUp())
        for (int k = 1; k < kKeyCodeLimit; ++k) {
            auto key = static_cast<KeyCode>(k);
            if (Input::GetKeyDown(key)) es.ProcessKey(KeyEvent(key, true));
            if (Input::GetKeyUp(key)) es.ProcessKey(KeyEvent(key, false));
        }
    for (size_t i = 0; i < kRepeating.size(); ++i) {
        KeyCode key = kRepeating[i];
        if (Input::GetKeyDown(key)) {
            state.nextRepeat[i] = now + kRepeatDelay;
        } else if (Input::GetKey(key) && now >= state.nextRepeat[i]) {
            es.ProcessKey(KeyEvent(key, true));
            state.nextRepeat[i] = now + kRepeatInterval;
        }
    }
    es.EndInputBatch();
}

}  // namespace vz::ui
