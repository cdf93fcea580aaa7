#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace vz::game {

// Right mouse button presses and releases while the pointer is over the object.
class RightButtonEvent : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    using RightButton = ui::UiEvent<>;

    RightButton onRightDown;
    RightButton onRightUp;
    bool isOver = false;

    void OnPointerEnter(ui::PointerEventData&) override { isOver = true; }
    void OnPointerExit(ui::PointerEventData&) override { isOver = false; }
    // A press and a release in the same frame both fire.
    void Update() override;
};

}  // namespace vz::game
