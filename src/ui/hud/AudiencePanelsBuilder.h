#pragma once

namespace vz::game {

class DesktopUIManager;

// Fills the HUD's audience panels: the viewer overlay, the viewer panel, the streamer panel and the
// viewer tool bar with its refresh button.
void BuildAudiencePanels(DesktopUIManager& hud);

}  // namespace vz::game
