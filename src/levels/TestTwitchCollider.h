#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class CollidersLayout;

// A check of the outline round trip: builds a ghost terrain piece from a real piece's collider outline.
class TestTwitchCollider : public Component {
public:
    // Carries a GhostTerrainComponent.
    Handle<GameObject> ghostTerrainPrefab;
    Handle<CollidersLayout> collliderLayout;

    // Runs at start rather than at creation, so that code that adds the component can set the fields.
    void Start() override;
};

}  // namespace vz::game
