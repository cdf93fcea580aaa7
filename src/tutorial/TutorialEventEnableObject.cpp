/*
 * Deactivates its object in preparation, activates it on show and, unless deactiveOnHide is false,
 * deactivates it on hide; each hook looks the object up anew.
 */
#include "tutorial/TutorialEventEnableObject.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void TutorialEventEnableObject::PrepareEvent() {
    if (GameObject* go = NamedObject(spriteObject, "spriteObject")) go->SetActive(false);
}

void TutorialEventEnableObject::ShowEvent() {
    if (GameObject* go = NamedObject(spriteObject, "spriteObject")) go->SetActive(true);
}

void TutorialEventEnableObject::HideEvent() {
    if (!deactiveOnHide) return;
    if (GameObject* go = NamedObject(spriteObject, "spriteObject")) go->SetActive(false);
}

}  // namespace vz::game
