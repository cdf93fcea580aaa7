#pragma once

namespace vz {

// Developer scenes of the sandbox's two modes over one layout with a small bridge:
// "SandboxTest" opens in the level creator (blueprint ground, chalk outlines of the car, the goal
// flag, the checkpoint and the level anchors, the bridge faded behind the layout) and
// "SandboxTest.Building" switches to building mode a few frames in (full colour, building camera).
void RegisterSandboxTestScenes();

}  // namespace vz
