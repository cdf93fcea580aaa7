#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// The text of one info box.
class InfoPanelUI : public Component {
public:
    Handle<GameObject> textLabel;

    void SetText(const std::string& s);
    // What the box shows now.
    std::string Text() const;
};

}  // namespace vz::game
