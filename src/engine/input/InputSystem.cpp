/*
 * Keeps the state of keys, pointer, text and touches, and updates it once a frame. BeginFrame
 * clears the previous frame's edges, feeds every event through Apply, and then publishes the
 * finger records as the touches the game sees. Keys and mouse buttons share one set of tables,
 * changed by Press and Release; fingers live in a list of their own, which also holds the primary
 * mouse button under a reserved id. StartFrame must run before any event and FinishFrame after the
 * last, because touch movement is measured between the two.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <limits>

#include "engine/input/detail/SdlInputTranslator.h"
#include "engine/scene/Application.h"
#include "engine/time/MainLoop.h"
#include "engine/time/Time.h"

namespace vz {
namespace {
// Platform finger ids are any 64-bit number; the mouse takes one no platform hands out.
constexpr int64_t kMouseFinger = std::numeric_limits<int64_t>::min();

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

InputSystem& InputSystem::Instance() {
    static InputSystem system;
    return system;
}

InputSystem::InputSystem() { MainLoop::Instance().AddSystem(this); }

InputSystem::~InputSystem() { MainLoop::Instance().RemoveSystem(this); }

void InputSystem::SetScript(InputScript script) {
    script_ = std::move(script);
    // BeginFrame raises the counter before comparing, so the next frame is frame 1.
    next_ = 0;
    scriptFrame_ = 0;
}

bool InputSystem::LoadScript(const std::string& path) {
    auto script = InputScript::Load(path);
    if (!script) return false;
    SetScript(std::move(*script));
    return true;
}

// A zero or negative dimension is ignored on its own, and the other still takes effect.
void InputSystem::SetScreenSize(int width, int height) {
    if (width > 0) width_ = width;
    if (height > 0) height_ = height;
}

void InputSystem::BeginFrame() {
    StartFrame();
    std::vector<InputEvent> injected;
    // Swapping the queue out first means an event injected while these are applied waits for the
    // next frame and does not disturb the loop.
    injected.swap(injected_);
    for (const InputEvent& e : injected) Apply(e);

    ++scriptFrame_;
    const auto& entries = script_.entries();
    // Using <= also delivers entries marked frame 0, together with those of frame 1.
    while (next_ < entries.size() && entries[next_].frame <= scriptFrame_) {
        const InputEvent& e = entries[next_++].event;
        Apply(e);
        ApplyPointerFromTouch(e);
    }

    // The size is passed anew for each event, so a resize earlier in the queue already counts when
    // later positions are translated.
    if (sdlEvents_) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev))
            if (auto e = detail::TranslateSdlEvent(ev, width_, height_)) Apply(*e);
    }
    FinishFrame();
}

// The pointer moves before the button changes, so a press lands under the finger. The button field
// keeps its default of 0, the primary button, and fromTouch stops Apply from also starting a mouse
// finger, which would show one touch as two.
void InputSystem::ApplyPointerFromTouch(const InputEvent& touch) {
    using T = InputEvent::Type;
    if (touch.type != T::TouchDown && touch.type != T::TouchMove && touch.type != T::TouchUp) return;
    InputEvent pointer;
    pointer.fromTouch = true;
    pointer.position = touch.position;
    pointer.hasPosition = true;
    pointer.type = T::MouseMove;
    Apply(pointer);
    if (touch.type == T::TouchMove) return;
    pointer.type = touch.type == T::TouchDown ? T::MouseDown : T::MouseUp;
    Apply(pointer);
}

// Drops the script, the injected events and the window queue setting along with the state; the
// screen size is kept.
void InputSystem::OnEngineReset() {
    ClearState();
    script_ = InputScript();
    next_ = 0;
    scriptFrame_ = 0;
    injected_.clear();
    sdlEvents_ = false;
}

void InputSystem::ClearState() {
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    heldCount_ = 0;
    anyDown_ = false;
    anyUp_ = false;
    mouse_ = {};
    mouseFromTouch_ = false;
    scroll_ = {};
    text_.clear();
    fingers_.clear();
    touches_.clear();
    // So far in the past that the first touch afterwards cannot continue a tap series.
    lastTapEnd_ = -1e9;
    lastTapCount_ = 0;
}

void InputSystem::StartFrame() {
    down_.fill(false);
    up_.fill(false);
    anyDown_ = false;
    anyUp_ = false;
    scroll_ = {};
    text_.clear();
    // Fingers shown as ended last frame go now. One with endPending set has so far been shown only
    // as begun, so it stays for another frame.
    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                  [](const Finger& f) { return !f.endPending && IsOver(f.touch.phase); }),
                   fingers_.end());
    // A pending end becomes the phase of this frame, and the finger is removed at the next start.
    // The others count as stationary until FinishFrame finds that they moved.
    for (Finger& f : fingers_) {
        if (f.endPending) {
            f.endPending = false;
            f.touch.phase = f.pendingPhase;
        } else {
            f.touch.phase = TouchPhase::Stationary;
        }
        f.frameStart = f.touch.position;
    }
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    switch (e.type) {
        case T::KeyDown:
            // Typed text carries the editing keys too, repeats included.
            if (e.key == KeyCode::Backspace) text_ += '\b';
            if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) text_ += '\n';
            // Auto-repeat adds to the typed text above but gives no new down edge.
            if (!e.repeat) Press(e.key);
            break;
        case T::KeyUp:
            Release(e.key);
            break;
        case T::MouseMove:
            mouse_ = e.position;
            mouseFromTouch_ = e.fromTouch;
            // With the primary button up there is no live mouse finger, so this does nothing; only
            // drags move a touch.
            if (!e.fromTouch) FingerMove(kMouseFinger, mouse_);
            break;
        case T::MouseDown:
            if (e.hasPosition) mouse_ = e.position;
            mouseFromTouch_ = e.fromTouch;
            Press(MouseButtonKey(e.button));
            if (e.button == 0 && !e.fromTouch) FingerDown(kMouseFinger, mouse_);
            break;
        case T::MouseUp:
            if (e.hasPosition) mouse_ = e.position;
            mouseFromTouch_ = e.fromTouch;
            Release(MouseButtonKey(e.button));
            if (e.button == 0 && !e.fromTouch) FingerUp(kMouseFinger, mouse_, false);
            break;
        case T::Wheel:
            scroll_ += e.delta;
            break;
        case T::Text:
            text_ += e.text;
            break;
        case T::TouchDown:
            FingerDown(e.finger, e.position);
            break;
        case T::TouchMove:
            FingerMove(e.finger, e.position);
            break;
        case T::TouchUp:
            FingerUp(e.finger, e.position, false);
            break;
        case T::FocusLost:
            // Mouse buttons are in held_ too, so this lets go of them as well, and everything
            // released gets its up edge.
            for (int k = 1; k < kKeyCodeLimit; ++k)
                if (held_[static_cast<size_t>(k)]) Release(static_cast<KeyCode>(k));
            // FingerUp changes records in place and never adds or removes one, so it can be called
            // while looping over them.
            for (Finger& f : fingers_)
                if (!f.endPending && !IsOver(f.touch.phase)) FingerUp(f.source, f.touch.position, true);
            break;
        case T::Resize:
            SetScreenSize(e.width, e.height);
            break;
        case T::Quit:
            Application::Quit();
            break;
    }
}

// A press of a key already held is ignored, which keeps heldCount_ equal to the number of true
// entries in held_. A key pressed and released within one frame shows both edges and is not held.
void InputSystem::Press(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeLimit || held_[static_cast<size_t>(i)]) return;
    held_[static_cast<size_t>(i)] = true;
    down_[static_cast<size_t>(i)] = true;
    anyDown_ = true;
    ++heldCount_;
}

void InputSystem::Release(KeyCode key) {
    const int i = static_cast<int>(key);
    if (i <= 0 || i >= kKeyCodeLimit || !held_[static_cast<size_t>(i)]) return;
    held_[static_cast<size_t>(i)] = false;
    up_[static_cast<size_t>(i)] = true;
    anyUp_ = true;
    --heldCount_;
}

// Finds only a finger that is still down. An ended one with the same platform id may remain in the
// list, and a new touch then gets a record of its own. The pointer holds only until fingers_ is
// next changed in size.
InputSystem::Finger* InputSystem::FindFinger(int64_t source) {
    for (Finger& f : fingers_)
        if (f.source == source && !f.endPending && !IsOver(f.touch.phase)) return &f;
    return nullptr;
}

void InputSystem::FingerDown(int64_t source, Vector2 at) {
    if (FindFinger(source)) {
        FingerMove(source, at);
        return;
    }
    // Takes the lowest free id: with 0 and 2 in use the new finger gets 1. Ended fingers still
    // listed keep theirs, so no two touches in a frame share an id.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.touch.fingerId == id; })) ++id;
    const double now = Time::realtimeSinceStartup();
    Finger f;
    f.source = source;
    f.frameStart = at;
    f.lastChange = now;
    f.touch.fingerId = id;
    f.touch.position = at;
    f.touch.phase = TouchPhase::Began;
    // If the last tap ended at 1.0 s at (100, 100), a touch at 1.2 s at (110, 100) is 0.2 s and 10
    // pixels away, so its count is one higher. At 1.4 s it would start again at 1.
    const bool series = now - lastTapEnd_ <= kTapInterval && Vector2::Distance(at, lastTapAt_) <= kTapDistance;
    f.touch.tapCount = series ? lastTapCount_ + 1 : 1;
    fingers_.push_back(f);
}

void InputSystem::FingerMove(int64_t source, Vector2 at) {
    if (Finger* f = FindFinger(source)) f->touch.position = at;
}

void InputSystem::FingerUp(int64_t source, Vector2 at, bool canceled) {
    Finger* f = FindFinger(source);
    if (!f) return;
    f->touch.position = at;
    const TouchPhase end = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    if (f->touch.phase == TouchPhase::Began) {
        // Down and up in one frame: show Began now and the end next frame, so both are seen.
        f->endPending = true;
        f->pendingPhase = end;
    } else {
        f->touch.phase = end;
    }
    // The time is that of the real release, even if the end is shown a frame later. A canceled
    // touch leaves the tap series as it was.
    if (!canceled) {
        lastTapEnd_ = Time::realtimeSinceStartup();
        lastTapAt_ = at;
        lastTapCount_ = f->touch.tapCount;
    }
}

void InputSystem::FinishFrame() {
    const double now = Time::realtimeSinceStartup();
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch& t = f.touch;
        // Movement is the total over the frame, however many move events came in. A finger that
        // has just begun reports none.
        t.deltaPosition = t.phase == TouchPhase::Began ? Vector2{} : t.position - f.frameStart;
        const bool moved = t.deltaPosition != Vector2{};
        // Only a stationary finger turns into a moved one; an ended or canceled finger keeps its
        // phase but still reports its last movement.
        if (t.phase == TouchPhase::Stationary && moved) t.phase = TouchPhase::Moved;
        if (moved) {
            // Time since the finger last moved or came down, which can span several still frames.
            // Without movement the earlier value stays.
            t.deltaTime = static_cast<float>(now - f.lastChange);
            f.lastChange = now;
        }
        touches_.push_back(t);
    }
}

}  // namespace vz
