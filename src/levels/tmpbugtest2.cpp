/*
 * Switches the tooltip object on and off and sets its text at each Show; without a tooltip both do
 * nothing.
 */
#include "levels/tmpbugtest2.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vz::game {

void tmpbugtest2::Show() {
    if (!tooltip) return;
    tooltip->SetActive(true);
    if (auto* text = tooltip->GetComponentInChildren<ui::Text>()) text->SetText(kTooltipText);
}

void tmpbugtest2::Hide() {
    if (tooltip) tooltip->SetActive(false);
}

}  // namespace vz::game
