#pragma once

namespace vz::game {

// Registers "ShipCrossingTest": a body of water under the tilted run camera with a road bridge
// over it and a paddle steamer crossing toward the viewer, its smoke on, the water risen as in a
// run. For looking at water and boats without a level.
void RegisterShipCrossingTestScene();

}  // namespace vz::game
