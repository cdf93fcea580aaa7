#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::game {

// The hover tooltip of one control: the translation of a term, shown through the canvas's
// TooltipComponent (without auto-hide) after the pointer has rested delay seconds of real time on
// the control, so the delay also runs while the game is paused.
class ShowTooltip : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    // A term key.
    std::string tooltipText;
    float delay = 0.5f;
    bool inside = false;
    float dt = 0.0f;
    bool showing = false;

    void OnPointerEnter(ui::PointerEventData&) override { Enter(); }
    void OnPointerExit(ui::PointerEventData&) override { Exit(); }
    // The same as the handlers, for event triggers.
    void Enter();
    void Exit();
    // Shows the translation of tooltipText; the argument is not used.
    void Show(const std::string& text);
    void Hide();
    void Update() override;
};

}  // namespace vz::game
