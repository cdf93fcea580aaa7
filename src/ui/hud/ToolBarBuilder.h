#pragma once

namespace vz::ui {
class RectTransform;
}

namespace vz::game {

class DesktopUIManager;

// The HUD's build bar and the side panels beside it, in code: the material and tool buttons in one
// row (the line tracer's tools take the place of move and select while it shows), the shapes
// drop-down, the tracer's panel and fill panel, the selection, clipboard and hydraulics controller
// panels, the material notice and the tutorial's pointer arrow, each control bound to its operation.
class ToolBarBuilder {
public:
    // The bar itself; made before the top bar, so drop-downs of the top bar draw over it.
    static void BuildBottomBar(DesktopUIManager& hud, ui::RectTransform* root);
    // Fills the side panels, the notice and the arrow the HUD builder made as plain objects.
    static void BuildSidePanels(DesktopUIManager& hud);
    // Once every field is set.
    static void Bind(DesktopUIManager& hud);
};

}  // namespace vz::game
