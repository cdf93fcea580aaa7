#pragma once

// Engine-internal: the window's events in the input system's terms. Only the input system and its
// tests include this header.

#include <SDL.h>

#include <optional>

#include "engine/input/InputEvent.h"

namespace vz::detail {

// The layout's character for printable keys (so bindings follow what is printed on the key), the
// key's place on the keyboard for everything else.
KeyCode KeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode);

// nullopt for events that carry no input. The screen size turns SDL's top-left pixel coordinates
// and normalised finger coordinates into bottom-left screen pixels.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, int screenWidth, int screenHeight);

}  // namespace vz::detail
