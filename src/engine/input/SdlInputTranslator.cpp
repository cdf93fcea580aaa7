/*
 * Turns one SDL event into at most one InputEvent and drops whatever has no counterpart.
 * TranslateSdlEvent switches on the event type and fills a fresh InputEvent, handing keys to
 * KeyFromSdl, mouse buttons to ButtonIndex and mouse positions to FromWindow. KeyFromSdl tries the
 * layout's character first and falls back on KeyFromScancode, which goes by the key's place.
 * Nothing is kept between calls, so the caller must pass the current window size with each event.
 */
#include "engine/input/detail/SdlInputTranslator.h"

namespace vz::detail {
namespace {

// Maps a physical key to a KeyCode, with None for keys that have no entry. The range tests rely on
// both enums numbering each run in the same order without gaps: SDL_SCANCODE_C is 2 past A, so it
// yields KeyCode::A + 2. Reordering KeyCode inside such a run would silently shift keys.
KeyCode KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (s - SDL_SCANCODE_A));
    // SDL numbers 0 after 9, so the run stops at 9 and zero has its own case in the switch. The
    // keypad digits follow the same pattern.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Keypad1) + (s - SDL_SCANCODE_KP_1));
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (s - SDL_SCANCODE_F1));
    // SDL's F13 does not directly follow F12, so these three need a range of their own.
    if (s >= SDL_SCANCODE_F13 && s <= SDL_SCANCODE_F15)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F13) + (s - SDL_SCANCODE_F13));
    switch (s) {
        case SDL_SCANCODE_0: return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN: return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_TAB: return KeyCode::Tab;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_MINUS: return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return KeyCode::RightBracket;
        case SDL_SCANCODE_BACKSLASH: return KeyCode::Backslash;
        // The extra key of ISO keyboards shares Backslash with the regular one, so the two cannot
        // be told apart by key code.
        case SDL_SCANCODE_NONUSBACKSLASH: return KeyCode::Backslash;
        case SDL_SCANCODE_SEMICOLON: return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return KeyCode::Quote;
        case SDL_SCANCODE_GRAVE: return KeyCode::BackQuote;
        case SDL_SCANCODE_COMMA: return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD: return KeyCode::Period;
        case SDL_SCANCODE_SLASH: return KeyCode::Slash;
        case SDL_SCANCODE_CAPSLOCK: return KeyCode::CapsLock;
        case SDL_SCANCODE_PRINTSCREEN: return KeyCode::Print;
        case SDL_SCANCODE_SCROLLLOCK: return KeyCode::ScrollLock;
        case SDL_SCANCODE_PAUSE: return KeyCode::Pause;
        case SDL_SCANCODE_INSERT: return KeyCode::Insert;
        case SDL_SCANCODE_HOME: return KeyCode::Home;
        case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
        case SDL_SCANCODE_DELETE: return KeyCode::Delete;
        case SDL_SCANCODE_END: return KeyCode::End;
        case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
        case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
        case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
        case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
        case SDL_SCANCODE_UP: return KeyCode::UpArrow;
        case SDL_SCANCODE_NUMLOCKCLEAR: return KeyCode::Numlock;
        case SDL_SCANCODE_KP_DIVIDE: return KeyCode::KeypadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return KeyCode::KeypadMultiply;
        case SDL_SCANCODE_KP_MINUS: return KeyCode::KeypadMinus;
        case SDL_SCANCODE_KP_PLUS: return KeyCode::KeypadPlus;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::KeypadEnter;
        case SDL_SCANCODE_KP_0: return KeyCode::Keypad0;
        case SDL_SCANCODE_KP_PERIOD: return KeyCode::KeypadPeriod;
        case SDL_SCANCODE_KP_EQUALS: return KeyCode::KeypadEquals;
        case SDL_SCANCODE_APPLICATION: return KeyCode::Menu;
        case SDL_SCANCODE_MENU: return KeyCode::Menu;
        case SDL_SCANCODE_HELP: return KeyCode::Help;
        case SDL_SCANCODE_SYSREQ: return KeyCode::SysReq;
        case SDL_SCANCODE_CLEAR: return KeyCode::Clear;
        case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
        case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_LGUI: return KeyCode::LeftWindows;
        case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
        case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_RGUI: return KeyCode::RightWindows;
        default: return KeyCode::None;
    }
}

// SDL counts left 1, middle 2, right 3, while here right comes before middle; those are mapped by
// hand and the rest move down by one. Button 0 would give -1, not 255, because the subtraction is
// done in int.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return sdlButton - 1;  // X1 → 3, X2 → 4, …
    }
}

// Flips y, since SDL measures down from the top edge: in a window 1080 high, y 0 becomes 1080 and
// y 1079 becomes 1.
Vector2 FromWindow(int x, int y, int height) {
    return {static_cast<float>(x), static_cast<float>(height - y)};
}

}  // namespace

// On a French layout the key in the US Q position sends 'a' and yields the code for A. The key for
// 2 sends 'é' (233), which is outside ASCII, so its position decides and gives Alpha2.
KeyCode KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode) {
    // Printable keys of the layout: SDL's key code is the character itself, as ours is.
    if (sym > 0 && sym < 128) {
        // The cast can produce a value that is no KeyCode at all; an empty name marks that case
        // and sends the key on to the scancode lookup.
        KeyCode k = static_cast<KeyCode>(sym);
        if (!NameOfKeyCode(k).empty()) return k;
    }
    return KeyFromScancode(scancode);
}

std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& ev, int width, int height) {
    using T = InputEvent::Type;
    InputEvent e;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = ev.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp;
            e.key = KeyFromSdl(ev.key.keysym.sym, ev.key.keysym.scancode);
            e.repeat = ev.key.repeat != 0;
            // A key that neither lookup knows is dropped here, so None never reaches the input
            // system as a key event.
            if (e.key == KeyCode::None) return std::nullopt;
            return e;
        case SDL_MOUSEMOTION:
            e.type = T::MouseMove;
            e.position = FromWindow(ev.motion.x, ev.motion.y, height);
            e.hasPosition = true;
            // SDL can synthesise mouse events from touches, in addition to the finger events
            // handled below. The flag lets a consumer avoid counting one touch twice.
            e.fromTouch = ev.motion.which == SDL_TOUCH_MOUSEID;
            return e;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.type = ev.type == SDL_MOUSEBUTTONDOWN ? T::MouseDown : T::MouseUp;
            e.button = ButtonIndex(ev.button.button);
            // Indices 0 to 6 pass, which are SDL buttons 1 to 7; this also catches the -1 from
            // ButtonIndex.
            if (e.button < 0 || e.button > 6) return std::nullopt;
            e.position = FromWindow(ev.button.x, ev.button.y, height);
            e.hasPosition = true;
            e.fromTouch = ev.button.which == SDL_TOUCH_MOUSEID;
            return e;
        case SDL_MOUSEWHEEL: {
            e.type = T::Wheel;
            // With flipped ("natural") scrolling SDL reports the wheel values negated; multiplying
            // by -1 restores the usual sign. The precise values keep the fractions that smooth
            // wheels and touchpads send.
            const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.delta = Vector2{ev.wheel.preciseX, ev.wheel.preciseY} * flip;
            e.fromTouch = ev.wheel.which == SDL_TOUCH_MOUSEID;
            return e;
        }
        case SDL_TEXTINPUT:
            e.type = T::Text;
            e.text = ev.text.text;
            if (e.text.empty()) return std::nullopt;
            return e;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            e.type = ev.type == SDL_FINGERDOWN ? T::TouchDown : (ev.type == SDL_FINGERUP ? T::TouchUp : T::TouchMove);
            e.finger = static_cast<int64_t>(ev.tfinger.fingerId);
            // Finger coordinates are fractions of the window with y downwards, so they are flipped
            // before scaling: (0.25, 0.25) in 1920 x 1080 becomes (480, 810).
            e.position = {ev.tfinger.x * static_cast<float>(width), (1.0f - ev.tfinger.y) * static_cast<float>(height)};
            e.hasPosition = true;
            return e;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                e.type = T::FocusLost;
                return e;
            }
            // SDL sends SIZE_CHANGED for resizes by the user and by the program alike, and RESIZED
            // additionally for outside ones. Listening to this one alone covers both without
            // duplicates.
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                e.type = T::Resize;
                e.width = ev.window.data1;
                e.height = ev.window.data2;
                return e;
            }
            return std::nullopt;
        case SDL_QUIT:
            e.type = T::Quit;
            return e;
        default:
            return std::nullopt;
    }
}

}  // namespace vz::detail
