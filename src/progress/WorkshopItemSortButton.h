#pragma once

#include "engine/scene/Component.h"

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

// A sort button of the workshop list; the workshop is not present, so it holds nothing.
class WorkshopItemSortButton : public Component {
public:
    // A plain, empty object of the widget under parent.
    static WorkshopItemSortButton* Create(ui::RectTransform* parent);
};

}  // namespace vz::game
