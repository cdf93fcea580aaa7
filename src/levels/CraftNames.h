#pragma once

#include <string>

#include "core/Prefab.h"

namespace vz::game {

// The names ship events show for their craft templates.
class CraftNames {
public:
    CraftNames() = delete;

    static constexpr const char* kNoShip = "INTERSECTOR";

    // The displayName of the first ShipBehaviour in the template (inactive parts included), or
    // kNoShip for an empty or unknown template or one without. Read from a throw-away instance,
    // which leaves nothing behind.
    static std::string DisplayName(const Prefab& craft);
};

}  // namespace vz::game
