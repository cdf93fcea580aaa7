#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// A hover hint: shows its object while the pointer is over the control.
class OptionsTooltip : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    Handle<GameObject> tooltip;

    void MouseIn();
    void MouseOut();
    void OnPointerEnter(ui::PointerEventData&) override { MouseIn(); }
    void OnPointerExit(ui::PointerEventData&) override { MouseOut(); }
};

}  // namespace vz::game
