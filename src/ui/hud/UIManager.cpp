#include "ui/hud/UIManager.h"

#include "engine/scene/GameObject.h"

namespace vz::game {

void UIManager::Awake() { instance = FindObjectOfType<DesktopUIManager>(true); }

void UIManager::ToggleRadialMenu() {
    if (instance) instance->ToggleRadialMenu();
}

void UIManager::CloseRadialMenuIfNecessary() {
    if (instance) instance->CloseRadialMenuIfNecessary();
}

void UIManager::SetLevelTitleString(const std::string& text) {
    if (instance) instance->SetLevelTitleString(text);
}

void UIManager::HideAllForTransition(bool animated) {
    if (instance) instance->HideAllForTransition(animated);
}

void UIManager::ResetToDefaults() {
    if (instance) instance->ResetToDefaults();
}

void UIManager::ShowInGame() {
    if (instance) instance->ShowInGame();
}

void UIManager::ToggleStartStop(bool value) {
    if (instance) instance->ToggleStartStop(value);
}

void UIManager::SetHighestStress(float value) {
    if (instance) instance->SetHighestStress(value);
}

void UIManager::ToggleTools(bool value) {
    if (instance) instance->ToggleTools(value);
}

void UIManager::ToggleUndo(bool value) {
    if (instance) instance->ToggleUndo(value);
}

void UIManager::ToggleSelectionPanel(bool value) {
    if (instance) instance->ToggleSelectionPanel(value);
}

}  // namespace vz::game
