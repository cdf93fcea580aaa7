/*
 * Turns the primary mouse button into a single touch that the static Input calls hand out. Both
 * calls go through FakeTouch, which refreshes once per frame and then returns the stored touch, so
 * touchCount and GetTouch agree within a frame. Refresh compares the mouse with the position kept
 * from the previous refresh.
 */
#include "world/InputWrapper.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace vz::game::InputWrapper {
namespace {

// Compared with a squared distance, so the limit is a move of 0.1: a move of 0.05 squares to
// 0.0025 and counts as stationary.
constexpr float kStationarySqr = 0.01f;

}  // namespace

SimulateTouchWithMouse& SimulateTouchWithMouse::Instance() {
    static SimulateTouchWithMouse instance;
    return instance;
}

void SimulateTouchWithMouse::Reset() { *this = SimulateTouchWithMouse(); }

const std::optional<Touch>& SimulateTouchWithMouse::FakeTouch() {
    // The clock too: a new engine (a test) starts counting frames again.
    if (Time::frameCount() != lastUpdateFrame_ || Time::realtimeSinceStartup() != lastUpdateRealtime_) {
        lastUpdateFrame_ = Time::frameCount();
        lastUpdateRealtime_ = Time::realtimeSinceStartup();
        Refresh();
    }
    return fakeTouch_;
}

void SimulateTouchWithMouse::Refresh() {
    const Vector3 mouse = vz::Input::mousePosition();
    const Vector3 delta = mouse - prevMousePos_;
    // Stored even while the button is up, so the first delta of a press spans only the time since
    // the last refresh.
    prevMousePos_ = mouse;

    std::optional<TouchPhase> phase;
    // Checked ahead of the button state, because the button is already up by now and its release
    // may no longer be reported.
    if (endPending_) {
        endPending_ = false;
        phase = TouchPhase::Ended;
    } else if (vz::Input::GetMouseButtonDown(0)) {
        phase = TouchPhase::Began;
        // Let go in the same frame: the release is reported with the next frame.
        endPending_ = !vz::Input::GetMouseButton(0);
    } else if (vz::Input::GetMouseButton(0)) {
        phase = delta.xy().sqrMagnitude() < kStationarySqr ? TouchPhase::Stationary : TouchPhase::Moved;
    } else if (vz::Input::GetMouseButtonUp(0)) {
        phase = TouchPhase::Ended;
    }
    if (!phase) {
        fakeTouch_.reset();
        return;
    }
    Touch touch;
    touch.fingerId = 0;
    touch.position = mouse.xy();
    touch.deltaPosition = delta.xy();
    touch.deltaTime = Time::deltaTime();
    touch.tapCount = 1;
    touch.phase = *phase;
    fakeTouch_ = touch;
}

int Input::touchCount() { return SimulateTouchWithMouse::Instance().FakeTouch() ? 1 : 0; }

Touch Input::GetTouch(int /*index*/) {
    const std::optional<Touch>& touch = SimulateTouchWithMouse::Instance().FakeTouch();
    return touch ? *touch : Touch{};
}

}  // namespace vz::game::InputWrapper
