/*
 * Writes and reads the string of the Text component on textLabel's object; without the object or
 * component, SetText does nothing and Text returns an empty string.
 */
#include "ui/hud/InfoPanelUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace vz::game {

void InfoPanelUI::SetText(const std::string& s) {
    if (GameObject* go = textLabel.get())
        if (auto* t = go->GetComponent<ui::Text>()) t->SetText(s);
}

std::string InfoPanelUI::Text() const {
    const GameObject* go = textLabel.get();
    const auto* t = go ? go->GetComponent<ui::Text>() : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace vz::game
