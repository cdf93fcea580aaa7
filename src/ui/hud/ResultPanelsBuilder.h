#pragma once

namespace vz::game {

class DesktopUIManager;

// The content of the HUD's result screens, info boxes, level description and modal panels: their
// texts, stars, statistics, histogram, buttons and components, put into the panel objects the HUD
// builder made, with the buttons bound to the HUD.
class ResultPanelsBuilder {
public:
    static void Build(DesktopUIManager& hud);
};

}  // namespace vz::game
