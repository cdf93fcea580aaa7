/*
 * Follows a chain on each trigger contact: from this collider up to its vehicle, from there to the
 * event object, and from the other collider to a flag. A break anywhere in the chain ends the
 * handling without a report.
 */
#include "levels/VehicleColliderScript.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventScript.h"
#include "levels/VehicleBaseBehaviourScript.h"
#include "levels/VehicleFlagReceiver.h"

namespace vz::game {

ColoredFlagTarget* VehicleColliderScript::FlagOf(GameObject* other) {
    if (!other) return nullptr;
    if (auto* flag = other->GetComponentInChildren<ColoredFlagTarget>()) return flag;
    return other->GetComponentInParent<ColoredFlagTarget>();
}

void VehicleColliderScript::OnTriggerEnter2D(Collider2D* other) {
    auto* vehicle = GetComponentInParent<VehicleBaseBehaviourScript>();
    GameObject* eventObject = vehicle ? vehicle->_eventObject.get() : nullptr;
    if (!eventObject || !other) return;
    auto* event = eventObject->GetComponent<EventScript>();
    auto* receiver = eventObject->GetComponent<VehicleFlagReceiver>();
    ColoredFlagTarget* flag = FlagOf(other->gameObject());
    // Nothing here sets hit; that is left to the receiver, so a flag it did not accept can be
    // reported again on a later contact.
    if (!event || !receiver || !flag || flag->targetId != event->targetId || flag->hit) return;
    switch (flag->flagType) {
        case ColoredFlagTarget::FlagType::Checkpoint:
            receiver->HitCheckpoint(flag, flag->checkpointStop, flag->checkpointChangeSpeed,
                                    flag->checkpointChangeSpeedAmount);
            break;
        case ColoredFlagTarget::FlagType::Normal:
            // Set before the report, so the receiver already sees the vehicle as arrived.
            // Checkpoints leave it unset because the run goes on.
            vehicle->targetReached = true;
            receiver->HitFlag(flag);
            break;
        case ColoredFlagTarget::FlagType::Stop:
            break;
    }
}

}  // namespace vz::game
