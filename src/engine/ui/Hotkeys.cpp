/*
 * Each query first asks the current EventSystem whether the keyboard was captured this frame, and
 * answers false without consulting Input if so.
 */
#include "engine/ui/Hotkeys.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace vz::ui {

bool Hotkeys::blocked() { return EventSystem::Current().keyboardCapturedThisFrame(); }

bool Hotkeys::GetKey(KeyCode key) { return !blocked() && Input::GetKey(key); }

bool Hotkeys::GetKeyDown(KeyCode key) { return !blocked() && Input::GetKeyDown(key); }

bool Hotkeys::GetKeyUp(KeyCode key) { return !blocked() && Input::GetKeyUp(key); }

}  // namespace vz::ui
