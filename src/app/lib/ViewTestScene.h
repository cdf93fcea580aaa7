#pragma once

namespace vz {

// Developer scene "ViewTest": the editing view's background grid, the error marker's rings
// starting at once, a scrolling dashed interface line and a slowly turning block, for looking at
// the view components.
void RegisterViewTestScene();

}  // namespace vz
