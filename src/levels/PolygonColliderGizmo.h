#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A marker some scene objects carry; it has no behaviour.
class PolygonColliderGizmo : public Component {};

}  // namespace vz::game
