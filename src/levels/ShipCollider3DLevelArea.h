#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Marks the long box each water body lays across its water at depth 0: what boat hulls meet as
// they pass the bridge. It does nothing itself.
class ShipCollider3DLevelArea : public Component {};

}  // namespace vz::game
