/*
 * Adds a callback to an event trigger for one event type, and does nothing when the trigger or the
 * callback is empty.
 */
#include "ui/widgets/FlexibleExtensions.h"

#include <utility>

namespace vz::game {

void FlexibleExtensions::AddEventTrigger(ui::EventTrigger* trigger, ui::EventTrigger::Callback action,
                                         ui::EventTriggerType triggerType) {
    if (!trigger || !action) return;
    trigger->AddListener(triggerType, std::move(action), trigger);
}

}  // namespace vz::game
