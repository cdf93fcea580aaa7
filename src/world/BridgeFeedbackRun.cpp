// The default run-result feedback: the HUD's panels for a won run, with a log line either way (a
// headless run without a HUD still reports how the level ended).
#include "engine/Log.h"
#include "ui/hud/DesktopUIManager.h"
#include "ui/hud/UIManager.h"
#include "world/BridgeFeedback.h"

namespace vz::game {

void BridgeFeedback::ShowLevelComplete(WorldBehaviourScript::CompletionState state, bool submitStatistics,
                                       int32_t spent, int32_t checkValue) {
    Log::Info("Level complete: state {}, spent {}, statistics {} ({})", static_cast<int>(state), spent,
              submitStatistics ? "sent" : "not sent", checkValue);
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) {
        // The result screen reads the money spent the HUD shows.
        hud->UpdateBudgetSpent(spent);
        hud->ShowLevelComplete(state, submitStatistics, spent, checkValue);
    }
}

void BridgeFeedback::ShowWorkshopSubmissionPanel() {
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->ShowWorkshopSubmissionPanel();
}

void BridgeFeedback::ShowSandboxSwitchButton(bool show) {
    if (DesktopUIManager* hud = UIManager::Instance()->instance.get()) hud->ShowSandboxSwitchButton(show);
}

}  // namespace vz::game
