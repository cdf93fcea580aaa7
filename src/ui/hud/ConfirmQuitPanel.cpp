/*
 * Turns the two keys into clicks on the panel's own buttons, so they run the same listeners as the
 * pointer; Escape wins if both go down together.
 */
#include "ui/hud/ConfirmQuitPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace vz::game {
namespace {

void InvokeClick(const Handle<GameObject>& button) {
    if (GameObject* go = button.get())
        if (auto* b = go->GetComponent<ui::Button>()) b->onClick().Invoke();
}

}  // namespace

void ConfirmQuitPanel::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) InvokeClick(noButton);
    else if (Input::GetKeyDown(KeyCode::Return)) InvokeClick(yesButton);
}

}  // namespace vz::game
