#pragma once

namespace vz {

// Developer scenes "SkyTest.<Theme>", one per sandbox theme (Alpine, Desert, Ancient, Funland,
// SnowDrift, ZenGardens, TropicalParadise, Sandbox, Area51): two cliffs and a plank deck under the
// theme's sky, lights and drifting clouds, set up the way the world scene sets them.
void RegisterSkyTestScenes();

}  // namespace vz
