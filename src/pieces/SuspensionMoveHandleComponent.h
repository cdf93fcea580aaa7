#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// The sag handle of a suspension arc, found by the world controller on the "SuspensionHandle" layer;
// drags go to its arc.
class SuspensionMoveHandleComponent : public Component {
public:
    // The arc's object.
    Handle<GameObject> _suspension;

    // amount is the pointer's downward movement: positive deepens the sag.
    void MoveHandleVerticallyBy(float amount);
};

}  // namespace vz::game
