#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

class VehicleBaseBehaviourScript;

// Contact detection of one wheel: a wheel counts as off the road after 20 physics steps without
// contact, counted from the moment it left the player's road. Leaving anything else (terrain) does
// not start the count.
class DecelareWithNoContact : public Component {
public:
    static constexpr int kStepsWithoutContact = 20;

    Handle<VehicleBaseBehaviourScript> vehicleBase;
    // 0 is wheel A, 1 is wheel B; any other id changes no flag.
    int wheelId = 0;
    int counter = 0;
    bool contacting = false;

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnCollisionExit2D(const Collision2D& collision) override;

private:
    void SetWheelFlag(bool value);
};

}  // namespace vz::game
