/*
 * Forwards the game's static polling calls to the single InputSystem, turning mouse button numbers
 * into key codes on the way.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace vz {

bool Input::GetKey(KeyCode key) { return InputSystem::Instance().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return InputSystem::Instance().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return InputSystem::Instance().GetKeyUp(key); }
// Mouse buttons live in the same key tables as the keyboard, so the three button queries only map
// the number and reuse the key query.
bool Input::GetMouseButton(int button) { return GetKey(MouseButtonKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseButtonKey(button)); }
bool Input::IsMouseButton(int button) { return MouseButtonKey(button) != KeyCode::None; }
bool Input::anyKey() { return InputSystem::Instance().anyKey(); }
bool Input::anyKeyDown() { return InputSystem::Instance().anyKeyDown(); }
bool Input::anyKeyUp() { return InputSystem::Instance().anyKeyUp(); }

Vector3 Input::mousePosition() { return InputSystem::Instance().mousePosition(); }
bool Input::mouseFromTouch() { return InputSystem::Instance().mouseFromTouch(); }
Vector2 Input::mouseScrollDelta() { return InputSystem::Instance().mouseScrollDelta(); }
// The reference is to the system's own text, which is emptied when the next frame starts; copy it
// to keep it longer.
const std::string& Input::inputString() { return InputSystem::Instance().inputString(); }

int Input::touchCount() { return static_cast<int>(InputSystem::Instance().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& all = InputSystem::Instance().touches();
    // With two touches, indices 0 and 1 are valid; -1 and 2 both give the default Touch.
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return InputSystem::Instance().touches(); }

}  // namespace vz
