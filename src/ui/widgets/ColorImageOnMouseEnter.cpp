/*
 * Sets the colour on the target alone when there is one, otherwise on the images found below,
 * inactive ones included.
 */
#include "ui/widgets/ColorImageOnMouseEnter.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void ColorImageOnMouseEnter::Tint(Color color) {
    if (ui::Image* image = target.get()) {
        image->SetColor(color);
        return;
    }
    for (ui::Image* image : gameObject()->GetComponentsInChildren<ui::Image>(true)) image->SetColor(color);
}

}  // namespace vz::game
