#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// The older hover tooltip with its own tooltip object: its text and backing appear once the
// pointer has been inside for more than a second of game time.
class TooltipShower : public Component {
public:
    std::string text = "Tooltip Text";
    // An object with an image and a text below it.
    Handle<GameObject> toolTip;
    float accumulator = 0.0f;
    bool inside = false;

    static constexpr float kDelay = 1.0f;

    void Start() override;
    void Update() override;
    // Bound to event triggers.
    void OnPointerEnter();
    void OnPointerExit();
    // Switches the tooltip's text and image on or off.
    void ToggleStuff(bool enabled);
};

}  // namespace vz::game
