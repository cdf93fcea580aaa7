/*
 * Gives tests an empty progress record and a recorder in place of the unlock panels. Game code
 * finds the recorder through UnlockPanels::SetCurrent, which is pointed at a fixture member during
 * SetUp and cleared first in TearDown.
 */
#pragma once

#include <string>
#include <vector>

#include "core/PrefabManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "progress/UnlockPanels.h"
#include "progress/UserProgressManager.h"
#include "support/DataFolderFixture.h"

namespace vz::testing {

// Unlock panels that record every call in one line each.
class RecordingUnlockPanels : public game::UnlockPanels {
public:
    std::vector<std::string> calls;
    // A null icon becomes "-" and any other "icon", so a line reads like "material
    // Steel|-|Steel|460 Newton|4 Metres|$450".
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

// A fresh data folder with an empty progress record loaded, and recording panels installed.
class UnlockPanelsTest : public DataFolderTest {
protected:
    void SetUp() override {
        // The base sets the data folder first; LoadProgress depends on it.
        DataFolderTest::SetUp();
        PlayerPrefs::DeleteAll();
        game::UserProgressManager::Instance()->LoadProgress();
        Frames(1);
        // Installed last, so panel calls made during loading do not appear in calls.
        game::UnlockPanels::SetCurrent(&panels);
    }
    void TearDown() override {
        // Cleared before the engine is reset, so objects that go down with it cannot reach the
        // recorder.
        game::UnlockPanels::SetCurrent(nullptr);
        DataFolderTest::TearDown();
        PlayerPrefs::DeleteAll();
    }
    RecordingUnlockPanels panels;
};

}  // namespace vz::testing
