#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// A text-rendering check: a tooltip that shows a fixed Japanese text.
class tmpbugtest2 : public Component {
public:
    static constexpr std::string_view kTooltipText = "グリッドの非表示";
    Handle<GameObject> tooltip;

    // Activates the tooltip and, when a text lies in it or its children, gives it the fixed text.
    void Show();
    void Hide();
};

}  // namespace vz::game
