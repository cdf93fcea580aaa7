// The default tracer-panel feedback: the HUD's tracer panel when the scene has a HUD; without one,
// the fill-length slider of the scene when there is one, and the world's own interrupt for the
// HUD's clear.
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/BridgeFeedback.h"
#include "world/LineTracerFillSlider.h"

namespace vz::game {
namespace {

LineTracerFillSlider* SceneFillSlider() { return FindObjectOfType<LineTracerFillSlider>(true); }

DesktopUIManager* Hud() { return UIManager::Instance()->instance.get(); }

}  // namespace

void BridgeFeedback::ShowLineTracerPanel(bool show, bool allTools) {
    if (DesktopUIManager* hud = Hud()) hud->ShowLineTracerPanel(show, allTools);
}

void BridgeFeedback::HideLiveMeasure() {
    if (DesktopUIManager* hud = Hud()) hud->HideLiveMeasure();
}

void BridgeFeedback::SetLineTracerFillRange(float min, float max, float value) {
    fillMaximum_ = value;
    if (DesktopUIManager* hud = Hud()) {
        hud->LineTracerSetFillMinMax(min, max);
        hud->LineTracerSetFillValue(value);
    } else if (LineTracerFillSlider* slider = SceneFillSlider()) {
        slider->SetMinMax(min, max);
        slider->SetValue(value);
    }
}

float BridgeFeedback::LineTracerFillGetMax() {
    if (DesktopUIManager* hud = Hud()) return hud->LineTracerFillGetMax();
    if (LineTracerFillSlider* slider = SceneFillSlider()) return slider->GetValue();
    return Mathf::Round(fillMaximum_ * 10.0f) * 0.1f;
}

void BridgeFeedback::LineTracerClear(WorldBehaviourScript& world) {
    if (DesktopUIManager* hud = Hud()) hud->LineTracerClear();
    else world.InterruptTracing();
}

}  // namespace vz::game
