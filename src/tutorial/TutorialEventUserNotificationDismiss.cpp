/*
 * Hands the step's notification to the settings on show and waits for nothing.
 */
#include "tutorial/TutorialEventUserNotificationDismiss.h"

#include "core/SettingsManager.h"

namespace vz::game {

void TutorialEventUserNotificationDismiss::ShowEvent() {
    SettingsManager::Instance()->SetDontShowAgainOnUserNotification(notification);
}

}  // namespace vz::game
