/*
 * Fills one row's title and binding text from the settings and turns a binding code into its
 * display text. The change button passes the row's own object to the panel as the sender.
 */
#include "ui/menus/KeyMappingRowElement.h"

#include "engine/input/KeyCode.h"
#include "engine/ui/Text.h"
#include "ui/ScriptLocalization.h"
#include "ui/menus/KeyMappingPanel.h"

namespace vz::game {

std::string KeyMappingRowElement::KeyText(SettingsManager::KeyMapAction action, Static::KeyMappingType type, int code) {
    // Splitting is a double click whatever the binding says.
    if (action == SettingsManager::KeyMapAction::SplitJoint) return ScriptLocalization::Get("Double Click");
    // Mouse codes count from 0 but are shown from 1, so code 0 gives the localized word followed
    // by 1.
    if (type == Static::KeyMappingType::Mouse) return ScriptLocalization::Get("Mouse") + " " + std::to_string(code + 1);
    return std::string(NameOfKeyCode(static_cast<KeyCode>(code)));
}

// Without a panel handle the button does nothing.
void KeyMappingRowElement::ChangeButtonPressed() {
    if (KeyMappingPanel* p = panel.get()) p->ChangeKey(gameObject());
}

void KeyMappingRowElement::RefreshKey() {
    if (ui::Text* t = currentKeyText.get())
        t->SetText(KeyText(action, type, SettingsManager::Instance()->KeyCodeForKeyAction(action)));
}

void KeyMappingRowElement::OnEnable() {
    if (ui::Text* t = titleText.get()) t->SetText(SettingsManager::Instance()->GetDisplayStringForKeyMapAction(action));
    RefreshKey();
}

}  // namespace vz::game
