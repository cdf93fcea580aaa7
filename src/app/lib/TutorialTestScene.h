#pragma once

namespace vz {

// Developer scene "TutorialTest": the HUD test scene with a tutorial step showing on its level: the
// pointer arrow on the road button, the allowed roads as dashed lines and a guide line.
void RegisterTutorialTestScene();

}  // namespace vz
