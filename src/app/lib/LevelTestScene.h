#pragma once

namespace vz {

// Developer scenes "LevelTest.<index>", 0 to 5: a level built through the level loader from a level
// file made in code, with the start piece of that index, a middle piece, the mirrored end piece,
// anchors, a goal flag, a checkpoint, scenery and water, framed by a camera the way the world scene
// frames a level for building.
void RegisterLevelTestScenes();
// Builds the objects of "LevelTest.<index>" into the current scene.
void BuildLevelTestScene(int index);

}  // namespace vz
