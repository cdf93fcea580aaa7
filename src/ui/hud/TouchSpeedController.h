#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class Slider;
class Text;
}  // namespace vz::ui

namespace vz::game {

// The touch speed slider under the start button: five whole steps, 20 to 300 percent.
class TouchSpeedController : public Component {
public:
    Handle<ui::Slider> speedSlider;
    Handle<ui::Text> speedText;

    // Bound to the slider's value change: steps 0 to 4 set the world's time scale and the label;
    // every value clears the pause highlight of the HUD among the parents.
    void SliderIndexChanged(float value);
    void SetSliderIndex(int index);
    // Moves the knob and the label to step 0 to 4 without a change event: the speed was set
    // elsewhere (the speed keys, the speed button) and the slider only follows it.
    void ShowSliderIndex(int index);
};

}  // namespace vz::game
