/*
 * Shows the HUD feature that belongs to the component's title through the installed UnlockPanels.
 * Nothing is recorded here; that stays with PerformUnlock.
 */
#include "progress/UnlockFeature.h"

#include "core/SFXManager.h"
#include "progress/UnlockPanels.h"

namespace vz::game {

void UnlockFeature::ShowFeature() {
    switch (unlockableTitle) {
        case UnlockableTitle::Ramp:
            UnlockPanels::Current().ToggleJumpLevelPanel();
            SFXManager::Instance()->PlayAttentionSound();
            break;
        case UnlockableTitle::ShowStress: UnlockPanels::Current().UnlockShowStress(); break;
        case UnlockableTitle::ToggleGrid: UnlockPanels::Current().UnlockToggleGrid(); break;
        // Titles with no HUD feature, such as Car, do nothing.
        default: break;
    }
}

}  // namespace vz::game
