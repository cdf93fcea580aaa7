/*
 * Routes left pointer clicks through Click, whose active and interactable checks guard onClick_.
 */
#include "engine/ui/Button.h"

namespace vz::ui {

void Button::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Click();
}

}  // namespace vz::ui
