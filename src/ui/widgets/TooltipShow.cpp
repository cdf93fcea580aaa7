/*
 * Switches a text object on with the fixed hint kText and off again; without an object both calls
 * do nothing.
 */
#include "ui/widgets/TooltipShow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vz::game {

void TooltipShow::ShowTooltip() {
    GameObject* go = textObject.get();
    if (!go) return;
    go->SetActive(true);
    if (auto* label = go->GetComponentInChildren<ui::Text>(true)) label->SetText(kText);
}

void TooltipShow::HideTooltip() {
    if (GameObject* go = textObject.get()) go->SetActive(false);
}

}  // namespace vz::game
