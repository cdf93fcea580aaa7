/*
 * Plays the rock crash on an object's first collision, then stays silent until the Stop message
 * clears the flag.
 */
#include "core/CollisionSoundEffect.h"

#include "core/SFXManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"

namespace vz::game {

void CollisionSoundEffect::Start() { Messenger::AddListener(StaticStrings::Stop, this, &CollisionSoundEffect::Reset); }

void CollisionSoundEffect::OnCollisionEnter2D(const Collision2D&) {
    // A hit while disabled returns before the flag is set, so it does not use up the crash.
    if (executed || !isActiveAndEnabled()) return;
    SFXManager::Instance()->PlayVehicleCrashRock();
    executed = true;
}

}  // namespace vz::game
