/*
 * Switches one level object through the step's three hooks: off in preparation, on at show, and
 * off again at hide only when hideAfter is set.
 */
#include "tutorial/TutorialEventActivateObject.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void TutorialEventActivateObject::PrepareEvent() {
    if (GameObject* go = NamedObject(target, "target")) go->SetActive(false);
}

void TutorialEventActivateObject::ShowEvent() {
    if (GameObject* go = NamedObject(target, "target")) go->SetActive(true);
}

void TutorialEventActivateObject::HideEvent() {
    if (!hideAfter) return;
    if (GameObject* go = NamedObject(target, "target")) go->SetActive(false);
}

}  // namespace vz::game
