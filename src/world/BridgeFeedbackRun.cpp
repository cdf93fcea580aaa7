// The default run-result feedback: the HUD's panels for a won run. The level-complete and workshop
// panels belong to the results screens; until a HUD shows them the report goes to the log.
#include "engine/Log.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/BridgeFeedback.h"

namespace vz::game {

void BridgeFeedback::ShowLevelComplete(WorldBehaviourScript::CompletionState state, bool submitStatistics,
                                       int32_t spent, int32_t checkValue) {
    Log::Info("Level complete: state {}, spent {}, statistics {} ({})", static_cast<int>(state), spent,
              submitStatistics ? "sent" : "not sent", checkValue);
}

void BridgeFeedback::ShowWorkshopSubmissionPanel() {}

void BridgeFeedback::ShowSandboxSwitchButton(bool show) {
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->ShowSandboxSwitchButton(show);
}

}  // namespace vz::game
