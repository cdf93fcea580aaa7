/*
 * Pins down the KeyCode numbers and names, the parsing of names, and the mapping from SDL keys.
 * NameOfKeyCode and KeyCodeFromName are checked as inverses of each other, first on a hand-written
 * table and then over the whole range of codes. Unknown input is expected to give an empty name or
 * KeyCode::None. KeyFromSdl is tested by itself with pairs of keycode and scancode, without a
 * window or event queue.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/detail/SdlInputTranslator.h"

namespace vz {
namespace {

// The numbers are written out on purpose, so inserting or reordering an enumerator fails here.
// Numbers are also accepted as key names when parsing, so a script containing "304" depends on
// them.
TEST(KeyCode, FixedNumbersAndNames) {
    struct Case {
        KeyCode key;
        int code;
        const char* name;
    };
    const Case cases[] = {
        {KeyCode::Backspace, 8, "Backspace"},   {KeyCode::Tab, 9, "Tab"},
        {KeyCode::Return, 13, "Return"},        {KeyCode::Escape, 27, "Escape"},
        {KeyCode::Space, 32, "Space"},          {KeyCode::Comma, 44, "Comma"},
        {KeyCode::Period, 46, "Period"},        {KeyCode::Alpha0, 48, "Alpha0"},
        {KeyCode::Alpha9, 57, "Alpha9"},        {KeyCode::A, 97, "A"},
        {KeyCode::Z, 122, "Z"},                 {KeyCode::Delete, 127, "Delete"},
        {KeyCode::Keypad0, 256, "Keypad0"},     {KeyCode::Keypad1, 257, "Keypad1"},
        {KeyCode::Keypad6, 262, "Keypad6"},     {KeyCode::Keypad9, 265, "Keypad9"},
        {KeyCode::UpArrow, 273, "UpArrow"},     {KeyCode::DownArrow, 274, "DownArrow"},
        {KeyCode::RightArrow, 275, "RightArrow"}, {KeyCode::LeftArrow, 276, "LeftArrow"},
        {KeyCode::F1, 282, "F1"},               {KeyCode::F15, 296, "F15"},
        {KeyCode::RightShift, 303, "RightShift"}, {KeyCode::LeftShift, 304, "LeftShift"},
        {KeyCode::RightControl, 305, "RightControl"}, {KeyCode::LeftControl, 306, "LeftControl"},
        {KeyCode::RightAlt, 307, "RightAlt"},   {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse0, 323, "Mouse0"},       {KeyCode::Mouse2, 325, "Mouse2"},
        {KeyCode::Mouse6, 329, "Mouse6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.key), c.code);
        EXPECT_EQ(NameOfKeyCode(c.key), c.name);
        EXPECT_EQ(KeyCodeFromName(c.name), c.key);
    }
}

// Walks every code from 1 up to the limit and skips the gaps. If two codes shared a name, looking
// that name up could return just one of them, and the other would fail its round trip.
TEST(KeyCode, EveryNamedCodeRoundTripsAndNamesAreUnique) {
    int named = 0;
    for (int code = 1; code < kKeyCodeLimit; ++code) {
        const auto name = NameOfKeyCode(static_cast<KeyCode>(code));
        if (name.empty()) continue;
        ++named;
        EXPECT_EQ(static_cast<int>(KeyCodeFromName(name)), code) << name;
        // The decimal number must parse to the same key as the name.
        EXPECT_EQ(static_cast<int>(KeyCodeFromName(std::to_string(code))), code) << name;
    }
    // Guards the loop itself: with an empty name table every code would be skipped and the test
    // would pass without checking anything.
    EXPECT_GT(named, 130);
    // A gap inside the range, a negative code and one far above it all give an empty name, so a
    // lookup has to check its bounds.
    EXPECT_EQ(NameOfKeyCode(static_cast<KeyCode>(200)), "");
    EXPECT_EQ(NameOfKeyCode(static_cast<KeyCode>(-1)), "");
    EXPECT_EQ(NameOfKeyCode(static_cast<KeyCode>(100000)), "");
}

TEST(KeyCode, ParsingIsForgivingAboutCaseButNothingElse) {
    struct Case {
        const char* text;
        KeyCode expected;
    };
    // Upper and lower case are alike, RightApple is a second name for RightCommand, and plain
    // numbers work. The whole text must match: "32x" is None although 32 is Space, and so is
    // "Space " with its trailing blank. "200" is a number without a key, and the last entry is too
    // large even for 64 bits.
    for (Case c : {Case{"space", KeyCode::Space}, Case{"LEFTSHIFT", KeyCode::LeftShift}, Case{"a", KeyCode::A},
                   Case{"RightApple", KeyCode::RightCommand}, Case{"304", KeyCode::LeftShift},
                   Case{"", KeyCode::None}, Case{"Space ", KeyCode::None}, Case{"Spacebar", KeyCode::None},
                   Case{"200", KeyCode::None}, Case{"-1", KeyCode::None}, Case{"32x", KeyCode::None},
                   Case{"99999999999999999999", KeyCode::None}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(KeyCodeFromName(c.text), c.expected);
    }
    EXPECT_EQ(MouseButtonKey(0), KeyCode::Mouse0);
    EXPECT_EQ(MouseButtonKey(2), KeyCode::Mouse2);
    // Buttons outside the range give None instead of whichever key code happens to lie at Mouse0 +
    // 7 or Mouse0 - 1.
    EXPECT_EQ(MouseButtonKey(7), KeyCode::None);
    EXPECT_EQ(MouseButtonKey(-1), KeyCode::None);
}

// The keycode, which follows the user's layout, is tried first and the scancode, which names the
// physical place, is the fallback. SDLK_z with another key's scancode is still Z, while 0xE9 has
// no code of its own and becomes Alpha2 through its place.
TEST(KeyCode, PlatformKeysMapToOurCodes) {
    struct Case {
        SDL_Keycode sym;
        SDL_Scancode scancode;
        KeyCode expected;
    };
    // Printable SDL keycodes are character values, so SDLK_a equals KeyCode::A at 97, but arrows,
    // function keys and the keypad need translating. SDL's order also differs from ours: keypad 0
    // comes after keypad 9, and F13 does not directly follow F12. That is why Keypad0 and F15 are
    // listed beside Keypad1 and F12.
    const Case cases[] = {
        {SDLK_SPACE, SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDLK_a, SDL_SCANCODE_A, KeyCode::A},
        {SDLK_z, SDL_SCANCODE_W, KeyCode::Z},  // a German layout: the key says Z, the place is W
        {SDLK_1, SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDLK_PERIOD, SDL_SCANCODE_PERIOD, KeyCode::Period},
        {SDLK_COMMA, SDL_SCANCODE_COMMA, KeyCode::Comma},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDLK_KP_1, SDL_SCANCODE_KP_1, KeyCode::Keypad1},
        {SDLK_KP_6, SDL_SCANCODE_KP_6, KeyCode::Keypad6},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, KeyCode::Keypad0},
        {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDLK_RALT, SDL_SCANCODE_RALT, KeyCode::RightAlt},
        {SDLK_UP, SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDLK_F1, SDL_SCANCODE_F1, KeyCode::F1},
        {SDLK_F12, SDL_SCANCODE_F12, KeyCode::F12},
        {SDLK_F15, SDL_SCANCODE_F15, KeyCode::F15},
        {0xE9, SDL_SCANCODE_2, KeyCode::Alpha2},  // a French layout's é sits on the 2 key
        {SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, KeyCode::None},
    };
    for (const Case& c : cases) {
        // Names the expected key in a failure message, as the numeric codes alone say little.
        SCOPED_TRACE(std::string(NameOfKeyCode(c.expected)));
        EXPECT_EQ(detail::KeyFromSdl(c.sym, c.scancode), c.expected);
    }
}

}  // namespace
}  // namespace vz
