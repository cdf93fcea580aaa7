#pragma once

#include <string>

#include "core/SettingsManager.h"
#include "engine/scene/Component.h"

namespace vz::game {

// A label naming the key bound to one action inside a fixed prefix and suffix ("Press [Z] to undo").
// Written when it is enabled; it does not follow later rebinding while it stays enabled.
class BindableKeyText : public Component {
public:
    std::string prefix;
    std::string suffix;
    SettingsManager::KeyMapAction action = SettingsManager::KeyMapAction::StartStop;

    void OnEnable() override;
};

}  // namespace vz::game
