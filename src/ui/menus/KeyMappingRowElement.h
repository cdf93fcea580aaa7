#pragma once

#include "core/SettingsManager.h"
#include "core/Static.h"
#include "engine/scene/Component.h"

namespace vz::ui {
class Image;
class Text;
}  // namespace vz::ui

namespace vz::game {

class KeyMappingPanel;

// One row of the key mapping list: the action's name, its binding and a change button.
class KeyMappingRowElement : public Component {
public:
    Handle<ui::Text> titleText;
    Handle<ui::Text> currentKeyText;
    Handle<KeyMappingPanel> panel;
    SettingsManager::KeyMapAction action = SettingsManager::KeyMapAction::StartStop;
    Static::KeyMappingType type = Static::KeyMappingType::Keyboard;
    Handle<ui::Image> background;

    // Bound to the row's change button.
    void ChangeButtonPressed();
    void RefreshKey();
    // What the binding column shows for an action bound to `code`.
    static std::string KeyText(SettingsManager::KeyMapAction action, Static::KeyMappingType type, int code);

    void OnEnable() override;
};

}  // namespace vz::game
