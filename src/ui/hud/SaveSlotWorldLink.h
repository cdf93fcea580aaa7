#pragma once

#include "ui/hud/SaveSlotWorld.h"

namespace vz::game {

// The save slot dialog's view of the real game: the level catalogue's current level, the scene's
// world controller, the level creator and the bridge preview maker.
class SaveSlotWorldLink : public SaveSlotWorld {
public:
    std::string LevelFolderName() const override;
    bool IsSandbox() const override;
    // The creator keeps no layout open yet, so the sandbox lists no saves.
    std::vector<std::string> SandboxSaves() const override { return {}; }
    void LoadFromFullFilePath(const std::string& fullFilePath) override;
    void LoadFromSaveFileString(const std::string& saveFile) override;
    void SaveTo(const std::string& fullFilePath, const std::string& displayName) override;
    void SaveToSandbox(const std::string& oldSaveFile, const std::string& displayName) override;
    void SaveToNextSlot(const std::string& displayName) override;
    void DeleteSandboxSave(const std::string&) override {}
    void ReplaceSandboxSave(const std::string& saveFile, const std::string& oldSaveFile) override;
    void MakePreview(const std::string& saveJson, ui::Image* image) override;
    void HideSandboxFilePanel() override {}
};

}  // namespace vz::game
