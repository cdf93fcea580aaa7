#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A marker some level scenes carry; it has no behaviour.
class LevelBehaviourScript : public Component {};

}  // namespace vz::game
