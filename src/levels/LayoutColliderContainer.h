#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// A container of terrain colliders whose vertical scale can be set on its own.
class LayoutColliderContainer : public Component {
public:
    Handle<GameObject> scalableContainer;

    // The container's local vertical scale; x and z stay.
    void SetHeightScale(float value);
};

}  // namespace vz::game
