#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiEvent.h"

namespace vz {
class GameObject;
namespace ui {
class Slider;
}
}  // namespace vz

namespace vz::game {

// The tracer panel's maximum-piece-length control. The label shows the raw slider value with one
// decimal; what the fill uses is the value rounded to the tenth.
class LineTracerFillSlider : public Component {
public:
    Handle<ui::Slider> slider;
    // An object with a text label.
    Handle<GameObject> lengthText;
    // Read by nothing.
    bool tooltipShowing = false;

    // Listens to the slider (set by then) and shows the label.
    void Start() override;
    void OnEnable() override { UpdateText(); }

    void SetMinMax(float min, float max);
    void SetValue(float value);
    // round(value x 10) x 0.1, halves to even: 2.25 gives 2.2.
    float GetValue() const;
    void OnSliderChange() { UpdateText(); }
    // "Max Length: 2.0m" in the current language.
    std::string LabelText() const;

private:
    void UpdateText();

    ui::UiListenerId listener_ = 0;
};

}  // namespace vz::game
