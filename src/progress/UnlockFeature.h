#pragma once

#include "progress/Unlock.h"

namespace vz::game {

// A feature of the HUD a level introduces: the jump-level panel, the stress view or the grid.
class UnlockFeature : public Unlock {
public:
    using Unlock::Unlock;

    // Shows the feature whether or not the title is recorded; the jump-level panel toggles each time.
    void ShowFeature();
};

}  // namespace vz::game
