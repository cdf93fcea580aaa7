#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::game {

// Turns the line drawn on its object red while the pointer is over it, white again when it leaves.
class OnMouseOverChangeColor : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    void OnPointerEnter(ui::PointerEventData&) override;
    void OnPointerExit(ui::PointerEventData&) override;
};

}  // namespace vz::game
