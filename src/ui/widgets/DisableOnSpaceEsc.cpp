/*
 * Polls both keys each frame while enabled and reacts to the release, not the press.
 */
#include "ui/widgets/DisableOnSpaceEsc.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void DisableOnSpaceEsc::Update() {
    if (Input::GetKeyUp(KeyCode::Space) || Input::GetKeyUp(KeyCode::Escape)) gameObject()->SetActive(false);
}

}  // namespace vz::game
