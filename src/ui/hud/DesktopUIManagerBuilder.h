#pragma once

namespace vz::ui {
class RectTransform;
}

namespace vz::game {

class DesktopUIManager;
class HudWorld;

// Makes the in-level HUD in code: its canvas (scaled from 1280 x 720), the top bar with the options
// menu, grid and stress switches, budget, undo and the run controls, the build bar with the tool
// buttons, the stress gauge, the info boxes and every panel, and a DesktopUIManager whose fields all
// point at them, with each control bound to its operation. Panels whose content comes with the tool
// bar, result screens and side panels are plain, hidden objects for now.
class DesktopUIManagerBuilder {
public:
    // A HUD on a new canvas of its own. With `world` set the HUD asks it instead of the scene's
    // world controller; it must outlive the HUD.
    static DesktopUIManager* Build(HudWorld* world = nullptr);
};

}  // namespace vz::game
