/*
 * Runs a hydraulic phase as a race between the world's completion report and a finishing timer.
 * StartActualEvent registers for both report names, asks the world to move the pieces and then
 * sets the timer. Whichever side comes first removes the listeners, and a report also kills the
 * timer. The timer's side also tells the world that the phase is over, so that pieces still moving
 * can be dealt with.
 */
#include "levels/EventActivatePistons.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

void EventActivatePistons::PrepareEvent() { ResetCompletion(); }

void EventActivatePistons::StartActualEvent() {
    EventScript::StartActualEvent();
    // One registration per name however often the phase starts, so one report completes it once.
    StopListening();
    Messenger::AddListener(StaticStrings::DrawbridgeCompletedPhase1, this, &EventActivatePistons::PrematurePistonDeactivation);
    Messenger::AddListener(StaticStrings::DrawbridgeCompletedPhase2, this, &EventActivatePistons::PrematurePistonDeactivation);
    listening_ = true;
    // The returned count picks the timer: 3 moving pieces give 8 s, 0 give 0.5 s.
    int32_t moving = WorldBehaviourScript::Instance()->DrawBridgeActivatePhase(gameObject());
    activated = true;
    finishSeq.Kill();
    finishSeq = Tween::DelayedCall(moving >= 1 ? duration : kIdleDuration, [this] { FinishEvent(); })->SetTarget(this);
    Messenger::Broadcast(StaticStrings::DrawbridgeActivate);
}

void EventActivatePistons::PrematurePistonDeactivation(GameObject* go) {
    // Each report carries an event's object, so another phase's report leaves this timer and these
    // listeners alone.
    if (go != gameObject()) return;
    if (activated) {
        finishSeq.Kill();
        finishSeq = {};
        EventCompleted();
    }
    activated = false;
    StopListening();
}

void EventActivatePistons::FinishEvent() {
    finishSeq = {};
    StopListening();
    if (!activated) return;
    EventCompleted();
    WorldBehaviourScript::Instance()->PistonPhaseCompletedBeforeAllPistonsExpanded(gameObject());
}

void EventActivatePistons::CancelCoroutines() {
    finishSeq.Kill();
    finishSeq = {};
    activated = false;
}

void EventActivatePistons::Reset() {
    ResetCompletion();
    CancelCoroutines();
    StopListening();
    PrepareEvent();
}

void EventActivatePistons::StopListening() {
    // The flag lets start, report, time-out, Reset and OnDestroy all call this without removing a
    // listener twice.
    if (!listening_) return;
    listening_ = false;
    Messenger::RemoveListener(StaticStrings::DrawbridgeCompletedPhase1, this, &EventActivatePistons::PrematurePistonDeactivation);
    Messenger::RemoveListener(StaticStrings::DrawbridgeCompletedPhase2, this, &EventActivatePistons::PrematurePistonDeactivation);
}

}  // namespace vz::game
