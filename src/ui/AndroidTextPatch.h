#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// Gives the localising label on its object (added when missing) its term, once its fields are set.
class AndroidTextPatch : public Component {
public:
    std::string Term;

    void Start() override;
};

}  // namespace vz::game
