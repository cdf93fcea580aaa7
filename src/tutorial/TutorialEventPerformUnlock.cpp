/*
 * Performs the unlock on the configured object at show; an empty handle passes silently, while an
 * object without the component is logged.
 */
#include "tutorial/TutorialEventPerformUnlock.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "progress/Unlock.h"

namespace vz::game {

void TutorialEventPerformUnlock::ShowEvent() {
    GameObject* go = unlockableGameObject.get();
    if (!go) return;
    if (auto* unlock = go->GetComponent<Unlock>()) unlock->PerformUnlock();
    else Log::Error("Tutorial unlock object {} carries no unlock", go->name());
}

}  // namespace vz::game
