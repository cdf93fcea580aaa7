#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class OptionsDropdownButton;
class OutlineButton;

// The few things the HUD does to its widgets over and over, each a no-op on a missing object: a
// HUD built without some part (a test, a trimmed scene) must not fail.
namespace hud {

void SetActive(const Handle<GameObject>& h, bool value);
bool IsActive(const Handle<GameObject>& h);
// A button's interactable flag; false for a missing object or one without a button.
bool IsInteractable(const Handle<GameObject>& h);
void SetInteractable(const Handle<GameObject>& h, bool value);
// The OutlineButton on the object or, failing that, the first one below it.
OutlineButton* OutlineOf(const Handle<GameObject>& h);
void SetHighlighted(const Handle<GameObject>& h, bool value);
void SetHalfHighlighted(const Handle<GameObject>& h, bool value);
void SetTextEnabled(const Handle<GameObject>& h, bool value);
// Interactability and the label's look together: what "enabling" a panel or tool button means.
void SetButtonEnabled(const Handle<GameObject>& h, bool value);
// The first text at or below the object.
void SetLabel(const Handle<GameObject>& h, const std::string& text);
// The drop-down at or below the object.
OptionsDropdownButton* DropdownOf(const Handle<GameObject>& h);
// Destroys every object still alive and empties the list: a list panel's rows before a refill.
void DestroyAll(std::vector<Handle<GameObject>>& items);

}  // namespace hud
}  // namespace vz::game
