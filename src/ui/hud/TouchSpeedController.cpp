/*
 * Turns slider positions into speed steps and keeps the HUD's icon, label and key index in line. A
 * change by the user or SetSliderIndex goes through the slider's event, while ShowSliderIndex
 * bypasses it.
 */
#include "ui/hud/TouchSpeedController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/HudControls.h"

namespace vz::game {

void TouchSpeedController::SliderIndexChanged(float value) {
    DesktopUIManager* hud = GetComponentInParent<DesktopUIManager>(true);
    const int index = static_cast<int>(value);
    // The cast cuts towards zero, so -0.5 would pass as step 0 without the test on `value` itself.
    if (index >= 0 && index <= 4 && value >= 0.0f) {
        const auto& step = DesktopUIManager::kSpeedSteps[static_cast<size_t>(index)];
        if (speedText) speedText->SetText(step.label);
        if (hud && hud->world()) hud->world()->SetTimeScale(step.timeScale);
        if (hud) {
            hud->SetSpeedIconBasedOnSpeed(step.timeScale);
            // The speed keys go on from the step the slider chose.
            hud->speedIndex = index + 1;
            hud::SetLabel(hud->currentSpeedLabel, step.label);
        }
    }
    if (hud) hud->PauseButtonSetHighlighted(false);
}

void TouchSpeedController::ShowSliderIndex(int index) {
    if (index < 0 || index > 4) return;
    if (speedSlider) speedSlider->SetValueWithoutNotify(static_cast<float>(index));
    // The silent change raises no event, so the label has to be set here.
    if (speedText) speedText->SetText(DesktopUIManager::kSpeedSteps[static_cast<size_t>(index)].label);
}

void TouchSpeedController::SetSliderIndex(int index) {
    if (speedSlider) speedSlider->SetValue(static_cast<float>(index));
}

}  // namespace vz::game
