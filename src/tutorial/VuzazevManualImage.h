#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// A stand-alone picture of the manual, as wide as it is or the chapter area, whichever is less.
class VuzazevManualImage : public Component {
public:
    static VuzazevManualImage* Create(ui::RectTransform* parent);

    // Shows the picture and sets the element's preferred height: scaled down to maxWidth when wider,
    // else its own height but at least 64. Without a picture it keeps 64 and shows nothing.
    void SetImage(ui::UiSpritePtr s, float maxWidth);
    float preferredHeight() const { return preferredHeight_; }

private:
    float preferredHeight_ = 64.0f;
};

}  // namespace vz::game
