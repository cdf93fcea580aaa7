#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

class ColoredFlagTarget;

// On the trigger collider of a vehicle: decides which of its event's flags the vehicle has reached
// and reports it to the event (through its VehicleFlagReceiver). Flags of other target ids, flags
// already hit, and vehicles that no event has prepared are ignored.
class VehicleColliderScript : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;

    // The flag on the object or its active children, else on its nearest ancestor.
    static ColoredFlagTarget* FlagOf(GameObject* other);
};

}  // namespace vz::game
