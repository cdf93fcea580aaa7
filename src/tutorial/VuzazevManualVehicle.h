#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace vz::ui {
class Image;
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// One entry of the manual's vehicle list: picture, name and weight.
class VuzazevManualVehicle : public Component {
public:
    static VuzazevManualVehicle* Create(ui::RectTransform* parent);

    // Shows the picture s, the name n and the weight text w followed by "Pg".
    void Set(ui::UiSpritePtr s, const std::string& n, const std::string& w);

    Handle<ui::Image> image;
    Handle<ui::Text> displayName;
    Handle<ui::Text> weight;
};

}  // namespace vz::game
