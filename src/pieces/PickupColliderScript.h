#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A collectable in a level: the first collider to enter its trigger collects it. It stays hidden
// until the world controller re-enables it when the run stops.
class PickupColliderScript : public Component {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace vz::game
