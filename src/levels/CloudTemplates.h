#pragma once

#include <string_view>
#include <vector>

#include "core/Prefab.h"

namespace vz::game {

// The cloud templates of the sky: soft white puffs on a quad whose material fades through
// "_Alpha". The game's template registry may register its own under the same names, which then win.
class CloudTemplates {
public:
    CloudTemplates() = delete;

    // Registers every cloud template whose name the registry does not have yet.
    static void EnsureRegistered();
    // The cloud templates, for a cloud manager's list.
    static std::vector<Prefab> All();
};

}  // namespace vz::game
