/*
 * Sends all three hooks through SetArrowActive, so the arrow is active only from show to hide and
 * one null check serves them all.
 */
#include "tutorial/TutorialEventPointArrow.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void TutorialEventPointArrow::PrepareEvent() { SetArrowActive(false); }
void TutorialEventPointArrow::ShowEvent() { SetArrowActive(true); }
void TutorialEventPointArrow::HideEvent() { SetArrowActive(false); }

void TutorialEventPointArrow::SetArrowActive(bool value) {
    if (GameObject* go = NamedObject(arrowPrefab, "arrowPrefab")) go->SetActive(value);
}

}  // namespace vz::game
