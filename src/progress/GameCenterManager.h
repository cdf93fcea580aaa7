#pragma once

#include "core/Singleton.h"

namespace vz::game {

// The other phone platform's games service: nothing of it is used.
class GameCenterManager : public Singleton<GameCenterManager> {};

}  // namespace vz::game
