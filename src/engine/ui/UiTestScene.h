#pragma once

namespace vz {

// Registers the scene "UiTest": one of every interface widget on a 1280x720 canvas that scales with
// the screen, for screenshots and for trying the widgets by hand.
void RegisterUiTestScene();

}  // namespace vz
