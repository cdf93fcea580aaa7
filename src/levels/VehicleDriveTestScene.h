#pragma once

namespace vz::game {

// Registers "VehicleDriveTest": a developer scene with a row of vehicles driving along flat ground
// past goal flags and checkpoints of three target colours, one vehicle driving the other way.
void RegisterVehicleDriveTestScene();

}  // namespace vz::game
