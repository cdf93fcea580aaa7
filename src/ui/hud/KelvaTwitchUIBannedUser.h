#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vz::game {

// One row of the ban list: keeps the user's id, shows the name; its button lifts the ban.
class KelvaTwitchUIBannedUser : public Component {
public:
    std::string userId;

    void Set(const std::string& id, const std::string& name);
    void Unban();
};

}  // namespace vz::game
