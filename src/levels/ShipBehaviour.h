#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/TweenHandle.h"

namespace vz::game {

class ShipCollider3D;

// The root of a boat (or an aircraft moved by the same event): its crossing along depth toward the
// viewer and the length of its hull.
class ShipBehaviour : public Component {
public:
    // How the boat's event names it.
    std::string displayName = "SHIP";
    // Holds a 3D box whose size along z is the hull's length.
    Handle<GameObject> shipSizeCollider3D;
    TweenHandle animTween;
    // A crossing is under way.
    bool simulating = false;
    Handle<ShipCollider3D> activatedCollider;

    // Stops any crossing, then moves the boat distance units along z in duration seconds of game
    // time, at an even speed (a negative distance comes toward the viewer).
    void PlayCrossAnim(float duration, float distance);
    // Ends a crossing: a running one jumps to its end; every hull outline switches off.
    void StopAnimations();
    // The size z of the first box under shipSizeCollider3D times the boat's local scale z; 0 without one.
    float GetShipLengthZ() const;
    // The centre z of that box times the local scale z; 0 without one.
    float GetShipLengthZOffset() const;
    bool IsSimulating() const { return simulating; }
    // Switches off the outline of the hull piece marked before and marks go.
    void SetActivatedCollider(ShipCollider3D* go);
};

}  // namespace vz::game
