/*
 * Forwards unlock calls to the DesktopUIManager on the same object. The manager is looked up at
 * each call and not stored, so a call does nothing while the object has none. Awake registers this
 * component as the current receiver, and OnDestroy withdraws it.
 */
#include "ui/hud/HudUnlockPanels.h"

#include "core/Prefab.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRenderBridge.h"
#include "ui/hud/DesktopUIManager.h"

namespace vz::game {

DesktopUIManager* HudUnlockPanels::Hud() const { return gameObject()->GetComponent<DesktopUIManager>(); }

void HudUnlockPanels::Awake() { UnlockPanels::SetCurrent(this); }

void HudUnlockPanels::OnDestroy() {
    // Withdraws only its own registration: if another instance's Awake has already taken over,
    // clearing here would cut that one off.
    if (&UnlockPanels::Current() == this) UnlockPanels::SetCurrent(nullptr);
}

void HudUnlockPanels::ShowNewMaterialPanel(const std::string& materialName, const Sprite* materialIcon,
                                           const std::string& materialDescription, const std::string& strenghText,
                                           const std::string& lengthText, const std::string& costText) {
    if (DesktopUIManager* hud = Hud())
        hud->ShowNewMaterialPanel(materialName, ui::UiRenderBridge::FromSprite(materialIcon), materialDescription, strenghText, lengthText,
                                  costText);
}

void HudUnlockPanels::ShowNewVehiclePanel(const std::string& vehicleName, const Prefab* vehiclePrefab,
                                          const std::string& vehicleDescription) {
    // The HUD takes a Prefab object and not a pointer, so null is passed on as an empty Prefab.
    if (DesktopUIManager* hud = Hud()) hud->ShowNewVehiclePanel(vehicleName, vehiclePrefab ? *vehiclePrefab : Prefab{}, vehicleDescription);
}

void HudUnlockPanels::ToggleJumpLevelPanel() {
    if (DesktopUIManager* hud = Hud()) hud->ToggleJumpLevelPanel();
}

void HudUnlockPanels::UnlockShowStress() {
    if (DesktopUIManager* hud = Hud()) hud->UnlockShowStress();
}

void HudUnlockPanels::UnlockToggleGrid() {
    if (DesktopUIManager* hud = Hud()) hud->UnlockToggleGrid();
}

}  // namespace vz::game
