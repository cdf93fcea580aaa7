/*
 * Shows or hides the linked tooltip object, doing nothing when the handle is empty.
 */
#include "ui/menus/OptionsTooltip.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void OptionsTooltip::MouseIn() {
    if (GameObject* t = tooltip.get()) t->SetActive(true);
}

void OptionsTooltip::MouseOut() {
    if (GameObject* t = tooltip.get()) t->SetActive(false);
}

}  // namespace vz::game
