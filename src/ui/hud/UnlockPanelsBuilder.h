#pragma once

namespace vz::game {

class DesktopUIManager;

// Fills the HUD's unlock, submission, upload and small notice panels with their texts and
// buttons; the HUD builder made them as empty shells.
class UnlockPanelsBuilder {
public:
    static void Build(DesktopUIManager& hud);
};

}  // namespace vz::game
