/*
 * Feeds one boolean from two sources into the same handler: the settings store at start and the
 * message bus afterwards, until the component is destroyed.
 */
#include "levels/AOListener.h"

#include "core/SettingsManager.h"
#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/render/AmbientOcclusionEffect.h"
#include "engine/scene/GameObject.h"

namespace vz::game {

void AOListener::Start() {
    Messenger::AddListener(StaticStrings::ChangeAOState, this, &AOListener::AOChanged);
    // The handler is called directly once so that the effect matches the setting before a
    // broadcast arrives.
    AOChanged(SettingsManager::Instance()->ao);
}

void AOListener::OnDestroy() {
    if (Messenger::HasEvent(StaticStrings::ChangeAOState))
        Messenger::RemoveListener(StaticStrings::ChangeAOState, this, &AOListener::AOChanged);
}

void AOListener::AOChanged(bool value) {
    if (auto* effect = GetComponent<AmbientOcclusionEffect>()) effect->SetEnabled(value);
}

}  // namespace vz::game
