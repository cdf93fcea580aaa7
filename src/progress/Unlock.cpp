/*
 * Records a title as unlocked, either on the PerformUnlockables broadcast or by a direct call to
 * PerformUnlock. The broadcast handler goes through the virtual PerformUnlock, so an override
 * serves both routes. Listening starts in Awake and ends in OnDestroy.
 */
#include "progress/Unlock.h"

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"

namespace vz::game {

void Unlock::Awake() {
    if (listenForBroadcast) Messenger::AddListener(StaticStrings::PerformUnlockables, this, &Unlock::OnPerformUnlockables);
}

void Unlock::OnDestroy() {
    // Tests the same flag as Awake, so listenForBroadcast must not change in between, or the
    // listener would outlive this component.
    if (listenForBroadcast)
        Messenger::RemoveListener(StaticStrings::PerformUnlockables, this, &Unlock::OnPerformUnlockables);
}

void Unlock::PerformUnlock() { UnlockablesManager::Instance()->SetUnlocked(unlockableTitle); }

bool Unlock::IsRecorded() const { return UnlockablesManager::Instance()->IsUnlocked(unlockableTitle); }

}  // namespace vz::game
