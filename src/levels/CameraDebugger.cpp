/*
 * Returns a fixed ray built from constants; it reads no camera or scene state.
 */
#include "levels/CameraDebugger.h"

#include "engine/math/Quaternion.h"

namespace vz::game {

Ray CameraDebugger::DebugRay() { return Ray({0.0f, 0.0f, -15.0f}, Quaternion::Euler(20.0f, -20.0f, 0.0f) * Vector3::forward()); }

}  // namespace vz::game
