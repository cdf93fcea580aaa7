#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// A placeholder of the older level editor's interface; its hooks do nothing.
class levelEditor_GUI : public Component {};

}  // namespace vz::game
