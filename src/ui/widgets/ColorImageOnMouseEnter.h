#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace vz::game {

// Tints an image (or, without one set, every image on and below the object) while the pointer is over.
class ColorImageOnMouseEnter : public Component, public ui::IPointerEnterHandler, public ui::IPointerExitHandler {
public:
    Color normalColor = Color::white();
    Color hoverColor{0.8f, 0.8f, 0.8f, 1.0f};
    Handle<ui::Image> target;

    void OnPointerEnter(ui::PointerEventData&) override { Tint(hoverColor); }
    void OnPointerExit(ui::PointerEventData&) override { Tint(normalColor); }

private:
    void Tint(Color color);
};

}  // namespace vz::game
