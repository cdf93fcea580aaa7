/*
 * Hands the typed id to the menu above the panel; with no field, no text or no menu, nothing
 * happens and the button keeps its state.
 */
#include "online/ReplayLoaderPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/menus/MainMenuUIController.h"

namespace vz::game {

void ReplayLoaderPanel::Load() {
    if (!galleryLoaderInputField || galleryLoaderInputField->text().empty()) return;
    auto* menu = gameObject()->GetComponentInParent<MainMenuUIController>(true);
    if (!menu) return;
    // Disabled before the call, so a menu that enables the button again during it has the last
    // word.
    SetLoadButtonEnabled(false);
    menu->LoadSaveFileForReplay(galleryLoaderInputField->text());
}

void ReplayLoaderPanel::SetLoadButtonEnabled(bool value) {
    if (loadButton) loadButton->SetInteractable(value);
}

}  // namespace vz::game
