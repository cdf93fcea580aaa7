/*
 * Delays its start by at least 0.1 s, then passes its target id and speed settings to the run-time
 * and reopens its own completion report.
 */
#include "levels/EventRetrigger.h"

#include "engine/time/Tween.h"
#include "levels/NodeEventManager.h"

namespace vz::game {

void EventRetrigger::StartEvent() {
    seq.Kill();
    seq = Tween::DelayedCall(delay > 0.0f ? delay : kMinimumDelay, [this] { StartActualEvent(); })->SetTarget(this);
}

void EventRetrigger::StartActualEvent() {
    EventScript::StartActualEvent();
    RunTime()->RetriggerEventWithTargetID(this, targetId, reverse, changeSpeed, speedAmount);
    completionSent = false;
}

}  // namespace vz::game
