/*
 * On each enabling, looks up the key bound to the action in the settings and writes its name into
 * a text on or below this object.
 */
#include "ui/menus/BindableKeyText.h"

#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vz::game {

void BindableKeyText::OnEnable() {
    ui::Text* text = gameObject()->GetComponentInChildren<ui::Text>(true);
    if (!text) return;
    const int code = SettingsManager::Instance()->KeyCodeForKeyAction(action);
    text->SetText(prefix + std::string(NameOfKeyCode(static_cast<KeyCode>(code))) + suffix);
}

}  // namespace vz::game
