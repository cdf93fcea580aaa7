#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"

namespace vz {
class GameObject;
}

namespace vz::game {

// Brings levels in. So far: the sandbox layout files (level files in a folder of their own) and
// applying a level file's budget and counts to a level's parameters.
class LevelLoader : public Singleton<LevelLoader> {
public:
    static constexpr std::string_view sandboxLayoutFolder = "sandboxlayouts";
    static constexpr std::string_view sandboxLayoutExtension = ".kvl";

    // The full path of every file directly in the layout folder whose name ends exactly (with case)
    // in ".kvl", in file-system order; empty when the folder does not exist.
    static std::vector<std::string> GetSavedLayoutFileNames();
    // The file of a layout name: the folder, "/", the name with everything but letters, digits,
    // underscores and hyphens removed, and ".kvl". A name that cleans to nothing gives ".kvl" alone.
    static std::filesystem::path SandboxLayoutPath(std::string_view layoutName);
    static bool SandboxLayoutExist(std::string_view fileName);

    // Writes the record's level file text and returns the path written. By name (absolute false):
    // the cleaned name in the layout folder, which is created when missing. Absolute: the path as
    // given, with its parent folder created when missing. The file is replaced atomically, so a
    // failed write keeps the old layout. No name, or a failed write, gives the empty text.
    static std::string SaveLevelConfigToFile(const LevelConfig& levelConfig, std::optional<std::string_view> fileName,
                                             bool absolute);
    // The layout of a catalogue entry: by the entry's name in the layout folder, or with
    // absolutePath at the path its name holds. None for a scene entry, a missing or unreadable file
    // or a text that is not a level file. A layout whose theme was never chosen gets the sandbox theme.
    static std::optional<LevelConfig> MakeLevelConfigForSandboxLevel(const LevelManager::Level& level,
                                                                     bool absolutePath);

    // Applies a level file's budget, counts and hydraulics-controller switch to the first
    // LevelParametersScript under the level object (inactive ones included) or, without one, to the
    // first active one in the scene. Negative values are mapped as FixResourceAmountFromLevelConfig does.
    static void SetLevelParametersFromLevelConfig(const LevelConfig& levelConfig, GameObject* levelObject);
    // The value itself when it is 0 or more; else 0 for a budget (unlimited) and 99 for a count.
    static int FixResourceAmountFromLevelConfig(int value, bool isBudget);

private:
    static std::filesystem::path LayoutFolder();
};

}  // namespace vz::game
