#pragma once

#include "engine/scene/Component.h"
#include "progress/UnlockPanels.h"

namespace vz::game {

class DesktopUIManager;

// Opens the unlock components' panels on the HUD of its object: installed as the game's unlock
// panels while it lives, so a level's unlocks show on the HUD that plays it.
class HudUnlockPanels : public Component, public UnlockPanels {
public:
    void ShowNewMaterialPanel(const std::string& materialName, const Sprite* materialIcon,
                              const std::string& materialDescription, const std::string& strenghText,
                              const std::string& lengthText, const std::string& costText) override;
    void ShowNewVehiclePanel(const std::string& vehicleName, const Prefab* vehiclePrefab,
                             const std::string& vehicleDescription) override;
    void ToggleJumpLevelPanel() override;
    void UnlockShowStress() override;
    void UnlockToggleGrid() override;

    void Awake() override;
    void OnDestroy() override;

private:
    DesktopUIManager* Hud() const;
};

}  // namespace vz::game
