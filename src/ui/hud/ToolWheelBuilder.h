#pragma once

namespace vz::ui {
class RectTransform;
}  // namespace vz::ui

namespace vz::game {

class DesktopUIManager;
class QuickAccessWheel;
class RadialMenuManager;

// Puts the HUD's two tool wheels together in code: the quick access ring of six material buttons
// and the eight-slice radial tool menu with its registered slice template and drawn icons.
class ToolWheelBuilder {
public:
    static QuickAccessWheel* BuildQuickAccessWheel(ui::RectTransform* root, DesktopUIManager& owner);
    static RadialMenuManager* BuildRadialMenu(ui::RectTransform* root, DesktopUIManager* hud);
    // The slice template "RadialMenuItem"; registering twice does nothing.
    static void RegisterSliceTemplate();
};

}  // namespace vz::game
