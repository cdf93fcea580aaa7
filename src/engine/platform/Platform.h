#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vz {

// The few desktop services the game asks of the operating system.
class Platform {
public:
    // Opens an http or https address in the system browser, or a mailto address ("mailto:a@b",
    // optionally with a query) in the mail program; any other address is refused.
    // Without a window (headless, tests) nothing opens: the address is only logged, without its
    // query, fragment or user name (for mailto: the domain alone).
    static bool OpenURL(std::string_view url);

    // The system clipboard once a window exists; before that (and headless) an in-process one.
    static std::string GetClipboardText();
    static void SetClipboardText(std::string_view text);

    // "https://host/path" of an address, dropping user name, query and fragment; "mailto:domain"
    // of a mail address.
    static std::string DescribeURL(std::string_view url);

    // What the pointer looks like: the system arrow, or an image with the pixel of it that points.
    struct CursorState {
        bool custom = false;
        int width = 0;
        int height = 0;
        int hotSpotX = 0;
        int hotSpotY = 0;
    };
    // An RGBA image (rows top first, 4 bytes a pixel) as the pointer, the hot spot clamped into it.
    // An image of the wrong size keeps the current cursor. Remembered without a window and shown
    // once one exists.
    static void SetCursor(std::span<const uint8_t> rgba, int width, int height, int hotSpotX, int hotSpotY);
    // Back to the system arrow.
    static void SetDefaultCursor();
    static CursorState GetCursor();

    // Keeps the screen from dimming or locking while true (the game is watched, not typed at).
    static void SetKeepScreenAwake(bool value);
    static bool KeepScreenAwake();
};

}  // namespace vz
