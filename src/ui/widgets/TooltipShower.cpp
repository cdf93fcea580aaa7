/*
 * Keeps its tooltip object active and shows or hides it by enabling its text and image. Update
 * counts game time while the pointer is inside, and leaving resets the count.
 */
#include "ui/widgets/TooltipShower.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vz::game {

void TooltipShower::Start() {
    GameObject* tip = toolTip.get();
    if (!tip) return;
    if (auto* label = tip->GetComponentInChildren<ui::Text>(true)) label->SetText(text);
    ToggleStuff(false);
    tip->SetActive(true);
}

void TooltipShower::Update() {
    if (!inside) return;
    accumulator += Time::deltaTime();
    // The comparison is strict, so a total of exactly 1.0 waits for another frame. Clearing inside
    // stops the counting; the tooltip then stays until OnPointerExit.
    if (accumulator > kDelay) {
        ToggleStuff(true);
        inside = false;
    }
}

void TooltipShower::OnPointerEnter() { inside = true; }

void TooltipShower::OnPointerExit() {
    accumulator = 0.0f;
    inside = false;
    ToggleStuff(false);
}

void TooltipShower::ToggleStuff(bool enabled) {
    GameObject* tip = toolTip.get();
    if (!tip) return;
    if (auto* label = tip->GetComponentInChildren<ui::Text>(true)) label->SetEnabled(enabled);
    if (auto* image = tip->GetComponent<ui::Image>()) image->SetEnabled(enabled);
}

}  // namespace vz::game
