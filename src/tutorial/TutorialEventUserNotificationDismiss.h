#pragma once

#include "core/Static.h"
#include "tutorial/TutorialEvent.h"

namespace vz::game {

// A notice the lesson makes unnecessary is never shown again.
class TutorialEventUserNotificationDismiss : public TutorialEvent {
public:
    Static::UserNotification notification = Static::UserNotification{};

    void ShowEvent() override;
};

}  // namespace vz::game
