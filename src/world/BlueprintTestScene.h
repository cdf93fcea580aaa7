#pragma once

namespace vz::game {

// Registers "BlueprintTest": a developer scene of the creator's chalk drawings on the blueprint
// ground: terrain pieces, water, anchors, a goal flag, a checkpoint, scenery and a few vehicles,
// boats and aircraft, one vehicle selected.
void RegisterBlueprintTestScene();

}  // namespace vz::game
