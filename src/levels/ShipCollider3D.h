#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz::game {

// On a hull piece, next to its 3D trigger. When another 3D volume enters the trigger during a
// crossing, the hull piece's 2D outline is switched on as a trigger until the end of that frame,
// so every bridge piece inside it breaks.
class ShipCollider3D : public Component {
public:
    // The hull piece's 2D outline (a polygon collider with ShipCollider2D); kept inactive.
    Handle<GameObject> Collider2DObject;

    void OnTriggerEnter(Collider* other) override;
    void DisableCollider2D();
    // At the end of the frame, sets the outline's trigger flag.
    void SetToTrigger(bool value);

private:
    Routine SwitchOffAtEndOfFrame();
    Routine SetTriggerAtEndOfFrame(bool value);
};

}  // namespace vz::game
