#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/EventHandlers.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The info icon beside a budget histogram: its explanatory bubble shows while the pointer is over it.
class HistogramInfo : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    Handle<GameObject> bubble;

    void Enter();
    void Exit();

    void OnPointerEnter(ui::PointerEventData&) override { Enter(); }
    void OnPointerExit(ui::PointerEventData&) override { Exit(); }
};

}  // namespace vz::game
