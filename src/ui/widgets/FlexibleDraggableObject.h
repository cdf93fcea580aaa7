#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::game {

// A window dragged by the pointer: each drag moves its object by the pointer's movement.
class FlexibleDraggableObject : public Component, public ui::IPointerDownHandler, public ui::IDragHandler {
public:
    void OnPointerDown(ui::PointerEventData& e) override;
    void OnDrag(ui::PointerEventData& e) override;
};

}  // namespace vz::game
