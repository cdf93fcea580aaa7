/*
 * Logs one fixed info line whenever OnEnable runs, keeping no state.
 */
#include "levels/OnEnableLog.h"

#include "engine/Log.h"

namespace vz::game {

void OnEnableLog::OnEnable() { Log::Info("Enabling shiiiit"); }

}  // namespace vz::game
