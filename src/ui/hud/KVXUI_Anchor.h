#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Marks an object as an anchor point of the interface's layouts; it holds no data.
class KVXUI_Anchor : public Component {};

}  // namespace vz::game
