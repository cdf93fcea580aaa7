/*
 * Turns each advert call into one info line in the log.
 */
#include "engine/platform/Adverts.h"

#include "engine/Log.h"

namespace vz {

void Adverts::Call(std::string_view name) { Log::Info("AD {}", name); }

}  // namespace vz
