#pragma once

namespace vz {

// Developer scene "HudTest": the in-level HUD over the first level test scene with a world
// controller, playing as the campaign level "Easy_001", so scripted keys and taps drive a real run.
void RegisterHudTestScene();

}  // namespace vz
