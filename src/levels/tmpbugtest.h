#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::ui {
class Text;
}  // namespace vz::ui

namespace vz::game {

// A text-rendering check: a label that shows "123 " and the airplanes term.
class tmpbugtest : public Component {
public:
    Handle<ui::Text> label;
    void SetLabel();
};

}  // namespace vz::game
