#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSprite.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::ui {
class Image;
class RectTransform;
class Text;
}  // namespace vz::ui

namespace vz::game {

// One workshop item in a list: a record of its parts and values, without behaviour.
class WorkshopItemEntry : public Component {
public:
    Handle<ui::Text> titleLabel;
    Handle<GameObject> ratingGroup;
    Handle<GameObject> subbedTick;
    Handle<ui::Image> background;
    ui::UiSpritePtr starEmptySprite;
    ui::UiSpritePtr starFullSprite;
    std::string title;
    std::string description;
    std::string filePath;
    int32_t m_thisIndex = 0;
    uint64_t m_workshopID = 0;

    // A plain entry under parent: background, title, rating stars and a subscribed tick (hidden).
    static WorkshopItemEntry* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
