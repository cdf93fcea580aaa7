/*
 * Turns a vehicle's contact with this object into a delayed level failure. Solid and trigger
 * contacts meet in VehicleEntered, which starts a timed sequence of broadcasts, and the "Stop"
 * message leads to Reset. Two flags share the work: one blocks further hits, the other tells
 * whether broadcasts are still due.
 */
#include "levels/LevelFailedColliderScript.h"

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "levels/VehicleBaseBehaviourScript.h"

namespace vz::game {

void LevelFailedColliderScript::Start() {
    Messenger::AddListener(StaticStrings::Stop, this, &LevelFailedColliderScript::Reset);
}

void LevelFailedColliderScript::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::Stop))
        Messenger::RemoveListener(StaticStrings::Stop, this, &LevelFailedColliderScript::Reset);
}

void LevelFailedColliderScript::OnCollisionEnter2D(const Collision2D& collision) {
    VehicleEntered(collision.gameObject, true);
}

void LevelFailedColliderScript::OnTriggerEnter2D(Collider2D* other) {
    VehicleEntered(other ? other->gameObject() : nullptr, false);
}

void LevelFailedColliderScript::VehicleEntered(GameObject* other, bool collision) {
    if (!isActiveAndEnabled() || !other) return;
    // Searching upwards lets a collider on a child part count as its vehicle.
    auto* vehicle = other->GetComponentInParent<VehicleBaseBehaviourScript>();
    if (!vehicle || executed || vehicle->targetReached) return;
    // Stays set after the sequence ends, so a second vehicle at three seconds changes nothing.
    executed = true;
    FailureSequence();
    if (collision && soundToPlay == PlaySound::Crash) SFXManager::Instance()->PlayVehicleCrashRock();
}

void LevelFailedColliderScript::FailureSequence() {
    if (sequenceTriggerd) return;
    sequenceTriggerd = true;
    mySequence = Tween::Sequence()
                     .InsertCallback(1.0f, [this] { FailureBroadcast(); })
                     .InsertCallback(2.0f, [this] { StopRecordingBroadcast(); })
                     .SetTarget(gameObject());
}

void LevelFailedColliderScript::FailureBroadcast() {
    if (sequenceTriggerd) Messenger::Broadcast(StaticStrings::LevelFailed);
}

void LevelFailedColliderScript::StopRecordingBroadcast() {
    if (sequenceTriggerd) Messenger::Broadcast(StaticStrings::StopRecording);
    sequenceTriggerd = false;
}

void LevelFailedColliderScript::Reset() {
    // Killing comes before the broadcast below: stopped at 0.5 seconds, the run sends
    // "StopRecording" but no "LevelFailed"; stopped after two, the flag is already clear and
    // nothing is sent.
    mySequence.Kill();
    mySequence = {};
    executed = false;
    StopRecordingBroadcast();
    sequenceTriggerd = false;
}

}  // namespace vz::game
