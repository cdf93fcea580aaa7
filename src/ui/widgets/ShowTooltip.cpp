/*
 * Times how long the pointer has stayed on a control and then shows the translated term through
 * the nearest TooltipComponent on or above it. Enter restarts the clock, Update advances it until
 * showing is set, and Exit hides the tooltip.
 */
#include "ui/widgets/ShowTooltip.h"

#include "engine/time/Time.h"
#include "ui/ScriptLocalization.h"
#include "ui/widgets/TooltipComponent.h"

namespace vz::game {

void ShowTooltip::Enter() {
    if (delay < 0.01f) Show({});
    dt = 0.0f;
    inside = true;
}

void ShowTooltip::Exit() {
    Hide();
    inside = false;
}

void ShowTooltip::Show(const std::string& /*text*/) {
    auto* tooltip = GetComponentInParent<TooltipComponent>(true);
    // Without a component showing stays false, so Update tries again on the next frame.
    if (!tooltip) return;
    tooltip->ShowTooltip(ScriptLocalization::Get(tooltipText), false);
    showing = true;
}

void ShowTooltip::Hide() {
    if (auto* tooltip = GetComponentInParent<TooltipComponent>(true)) tooltip->HideTooltip();
    showing = false;
}

void ShowTooltip::Update() {
    if (!inside || delay <= 0.0f || showing) return;
    dt += Time::unscaledDeltaTime();
    if (dt >= delay) Show({});
}

}  // namespace vz::game
