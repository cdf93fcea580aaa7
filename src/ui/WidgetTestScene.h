#pragma once

namespace vz::game {

// Registers the scene "WidgetTest": the game's shared widgets in their states (highlighted, half
// highlighted, dimmed, with a badge, a touch tooltip, a hover tooltip, a resizable window) and one
// label per shipped language, on a canvas that scales from 1280x720, for screenshots.
void RegisterWidgetTestScene();

}  // namespace vz::game
