/*
 * Ties a slider to its length label: slider changes, SetValue and enabling all end in UpdateText,
 * which skips a missing label.
 */
#include "world/LineTracerFillSlider.h"

#include "engine/math/Format.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"

namespace vz::game {

void LineTracerFillSlider::Start() {
    // The stored id guards against subscribing twice if Start runs again.
    if (slider && listener_ == 0) listener_ = slider->onValueChanged().AddListener([this](float) { OnSliderChange(); }, this);
    UpdateText();
}

void LineTracerFillSlider::SetMinMax(float min, float max) {
    if (!slider) return;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
}

void LineTracerFillSlider::SetValue(float value) {
    if (slider) slider->SetValue(value);
    // Refreshed directly too, so the label does not depend on the listener being registered yet.
    UpdateText();
}

float LineTracerFillSlider::GetValue() const {
    if (!slider) return 0.0f;
    // Scaled to tenths before rounding: 3.14 becomes 31.4, then 31, then about 3.1.
    return Mathf::Round(slider->value() * 10.0f) * 0.1f;
}

std::string LineTracerFillSlider::LabelText() const {
    return ScriptLocalization::Max_Length() + ": " + Format::Fixed(slider ? slider->value() : 0.0f, 1) + "m";
}

void LineTracerFillSlider::UpdateText() {
    if (!lengthText) return;
    if (auto* text = lengthText->GetComponent<ui::Text>()) text->SetText(LabelText());
}

}  // namespace vz::game
