/*
 * Passes the component's stored text to the HUD among its parents; without one, nothing is shown.
 */
#include "ui/hud/ShowNotification.h"

#include "ui/hud/DesktopUIManager.h"

namespace vz::game {

void ShowNotification::ShowNotificationUI() {
    if (auto* hud = GetComponentInParent<DesktopUIManager>(true)) hud->ShowInfoWithText(notificationText, {}, true, false, 0);
}

}  // namespace vz::game
