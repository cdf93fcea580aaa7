// The default tracer-panel feedback: the fill-length slider of the scene when there is one, and
// the world's own interrupt for the HUD's clear. A HUD replaces these with its panel's calls.
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "world/BridgeFeedback.h"
#include "world/LineTracerFillSlider.h"

namespace vz::game {
namespace {

LineTracerFillSlider* SceneFillSlider() { return FindObjectOfType<LineTracerFillSlider>(true); }

}  // namespace

void BridgeFeedback::ShowLineTracerPanel(bool /*show*/, bool /*allTools*/) {}

void BridgeFeedback::HideLiveMeasure() {}

void BridgeFeedback::SetLineTracerFillRange(float min, float max, float value) {
    fillMaximum_ = value;
    if (LineTracerFillSlider* slider = SceneFillSlider()) {
        slider->SetMinMax(min, max);
        slider->SetValue(value);
    }
}

float BridgeFeedback::LineTracerFillGetMax() {
    if (LineTracerFillSlider* slider = SceneFillSlider()) return slider->GetValue();
    return Mathf::Round(fillMaximum_ * 10.0f) * 0.1f;
}

void BridgeFeedback::LineTracerClear(WorldBehaviourScript& world) { world.InterruptTracing(); }

}  // namespace vz::game
