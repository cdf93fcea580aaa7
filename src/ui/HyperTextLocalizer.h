#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// Sets the rich-text label on its object to a term's text once, when it starts; a later language
// change does not update it. Without a label it does nothing.
class HyperTextLocalizer : public Component {
public:
    std::string localizedTextKey;

    void Start() override;
};

}  // namespace vz::game
