#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace vz::game {

// Hover colours of one line-tracer node marker: its image lights up while the pointer is over it.
class LineTracerNode : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    Color normalColor = Color(1.0f, 1.0f, 1.0f, 0.9f);
    Color highlightedColor = Color(1.0f, 0.82f, 0.2f, 1.0f);

    void OnPointerEnter(ui::PointerEventData& e) override;
    void OnPointerExit(ui::PointerEventData& e) override;

private:
    void Paint(Color c);
};

}  // namespace vz::game
