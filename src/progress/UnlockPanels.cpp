#include "progress/UnlockPanels.h"

#include "engine/Log.h"

namespace vz::game {
namespace {

// Without a HUD there is nowhere to show a panel: the log says what would have appeared.
class NoUnlockPanels : public UnlockPanels {
public:
    void ShowNewMaterialPanel(const std::string& materialName, const Sprite*, const std::string&, const std::string&,
                              const std::string&, const std::string&) override {
        Log::Info("No HUD for the new-material panel of {}", materialName);
    }
    void ShowNewVehiclePanel(const std::string& vehicleName, const Prefab*, const std::string&) override {
        Log::Info("No HUD for the new-vehicle panel of {}", vehicleName);
    }
    void ToggleJumpLevelPanel() override {}
    void UnlockShowStress() override {}
    void UnlockToggleGrid() override {}
};

// Returns a reference to the pointer itself, so SetCurrent can assign through it.
UnlockPanels*& Installed() {
    static UnlockPanels* panels = nullptr;
    return panels;
}

}  // namespace

UnlockPanels& UnlockPanels::Current() {
    if (UnlockPanels* panels = Installed()) return *panels;
    static NoUnlockPanels standIn;
    return standIn;
}

// Whoever installs panels must pass nullptr before destroying them, or Current would hand out a
// dangling reference.
void UnlockPanels::SetCurrent(UnlockPanels* panels) { Installed() = panels; }

}  // namespace vz::game
