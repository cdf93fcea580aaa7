/*
 * Returns an empty id whatever achievement is asked for.
 */
#include "progress/PlayGamesManager.h"

namespace vz::game {

std::string PlayGamesManager::GetAchievementId(PlatformUtils::Achievement /*ach*/) { return {}; }

}  // namespace vz::game
