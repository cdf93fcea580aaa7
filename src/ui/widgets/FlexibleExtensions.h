#pragma once

#include "engine/ui/EventTrigger.h"

namespace vz::game {

class FlexibleExtensions {
public:
    FlexibleExtensions() = delete;

    // Adds to the trigger one entry of the event type whose call-back list holds action.
    static void AddEventTrigger(ui::EventTrigger* trigger, ui::EventTrigger::Callback action, ui::EventTriggerType triggerType);
};

}  // namespace vz::game
