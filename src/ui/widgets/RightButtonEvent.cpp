/*
 * Polls the right mouse button per frame and invokes the matching event while isOver is set.
 */
#include "ui/widgets/RightButtonEvent.h"

#include "engine/input/Input.h"

namespace vz::game {

void RightButtonEvent::Update() {
    if (!isOver) return;
    if (Input::GetMouseButtonDown(1)) onRightDown.Invoke();
    if (Input::GetMouseButtonUp(1)) onRightUp.Invoke();
}

}  // namespace vz::game
