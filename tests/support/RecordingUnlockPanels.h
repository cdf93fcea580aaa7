#pragma once

#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "progress/UnlockPanels.h"

namespace vz::testing {

// Unlock panels that record every call in one line each.
class RecordingUnlockPanels : public game::UnlockPanels {
public:
    std::vector<std::string> calls;
    void ShowNewMaterialPanel(const std::string& name, const Sprite* icon, const std::string& description,
                              const std::string& strength, const std::string& length, const std::string& cost) override {
        calls.push_back("material " + name + "|" + (icon ? "icon" : "-") + "|" + description + "|" + strength + "|" +
                        length + "|" + cost);
    }
    void ShowNewVehiclePanel(const std::string& name, const game::Prefab* prefab, const std::string& description) override {
        calls.push_back("vehicle " + name + "|" + (prefab ? prefab->name : "-") + "|" + description);
    }
    void ToggleJumpLevelPanel() override { calls.push_back("jump"); }
    void UnlockShowStress() override { calls.push_back("stress"); }
    void UnlockToggleGrid() override { calls.push_back("grid"); }
};

}  // namespace vz::testing
