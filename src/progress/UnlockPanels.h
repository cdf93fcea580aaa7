#pragma once

#include <string>

namespace vz {
class Sprite;
}

namespace vz::game {

struct Prefab;

// What the unlock components show through the HUD: the new-material and new-vehicle panels and the
// features a level introduces. The HUD installs itself here; until it does, or in a scene without a
// HUD, a stand-in shows nothing. Tests install a recording fake.
class UnlockPanels {
public:
    virtual ~UnlockPanels() = default;

    virtual void ShowNewMaterialPanel(const std::string& materialName, const Sprite* materialIcon,
                                      const std::string& materialDescription, const std::string& strenghText,
                                      const std::string& lengthText, const std::string& costText) = 0;
    virtual void ShowNewVehiclePanel(const std::string& vehicleName, const Prefab* vehiclePrefab,
                                     const std::string& vehicleDescription) = 0;
    virtual void ToggleJumpLevelPanel() = 0;
    // The explain-stress panel and the stress option.
    virtual void UnlockShowStress() = 0;
    // The explain-grid panel and the grid button.
    virtual void UnlockToggleGrid() = 0;

    // The panels in use: the one last installed, else the stand-in.
    static UnlockPanels& Current();
    // Not owned; nullptr goes back to the stand-in.
    static void SetCurrent(UnlockPanels* panels);
};

}  // namespace vz::game
