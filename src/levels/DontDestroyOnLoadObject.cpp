/*
 * Hands its object to the engine's persistent set on waking.
 */
#include "levels/DontDestroyOnLoadObject.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void DontDestroyOnLoadObject::Awake() { DontDestroyOnLoad(gameObject()); }

}  // namespace vz::game
