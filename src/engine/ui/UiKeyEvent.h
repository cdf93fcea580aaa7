#pragma once

namespace vz::ui {

// Key numbers the interface understands; the same numbering as the input module's key codes.
namespace UiKey {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int A = 97;
inline constexpr int C = 99;
inline constexpr int V = 118;
inline constexpr int X = 120;
inline constexpr int Delete = 127;
inline constexpr int KeypadEnter = 271;
inline constexpr int UpArrow = 273;
inline constexpr int DownArrow = 274;
inline constexpr int RightArrow = 275;
inline constexpr int LeftArrow = 276;
inline constexpr int Home = 278;
inline constexpr int End = 279;
inline constexpr int PageUp = 280;
inline constexpr int PageDown = 281;
}  // namespace UiKey

// A key going down (or repeating while held) or coming up.
struct UiKeyEvent {
    int keyCode = 0;
    bool down = true;
    bool shift = false;
    bool control = false;
    bool alt = false;
};

}  // namespace vz::ui
