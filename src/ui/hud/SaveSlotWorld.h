#pragma once

#include <string>
#include <vector>

namespace vz::ui {
class Image;
}  // namespace vz::ui

namespace vz::game {

// What the save slot dialog asks of the level being played, the world controller, the level
// creator's layout and the preview maker. Tests give a recording fake; the game uses
// SaveSlotWorldLink.
class SaveSlotWorld {
public:
    virtual ~SaveSlotWorld() = default;
    // The level's folder below the save root: its name, a workshop item's published id.
    virtual std::string LevelFolderName() const = 0;
    virtual bool IsSandbox() const = 0;
    // The open layout's bridge save strings, in their order; none without a layout.
    virtual std::vector<std::string> SandboxSaves() const = 0;
    virtual void LoadFromFullFilePath(const std::string& fullFilePath) = 0;
    virtual void LoadFromSaveFileString(const std::string& saveFile) = 0;
    virtual void SaveTo(const std::string& fullFilePath, const std::string& displayName) = 0;
    virtual void SaveToSandbox(const std::string& oldSaveFile, const std::string& displayName) = 0;
    virtual void SaveToNextSlot(const std::string& displayName) = 0;
    virtual void DeleteSandboxSave(const std::string& saveFile) = 0;
    virtual void ReplaceSandboxSave(const std::string& saveFile, const std::string& oldSaveFile) = 0;
    // The preview picture of a bridge save JSON, put into the image at the end of the frame.
    virtual void MakePreview(const std::string& saveJson, ui::Image* image) = 0;
    // The sandbox's file panel that holds the dialog there.
    virtual void HideSandboxFilePanel() = 0;
};

}  // namespace vz::game
