/*
 * Answers whether a store is available by asking PlatformServices at call time.
 */
#include "progress/SteamManager.h"

#include "engine/platform/PlatformServices.h"

namespace vz::game {

bool SteamManager::Initialized() { return PlatformServices::IsStoreAvailable(); }

}  // namespace vz::game
