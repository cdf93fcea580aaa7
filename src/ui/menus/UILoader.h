#pragma once

#include "engine/scene/Component.h"

namespace vz::game {

// Carried by scenes as an empty marker.
class UILoader : public Component {};

}  // namespace vz::game
