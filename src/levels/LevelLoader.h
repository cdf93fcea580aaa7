#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/Routine.h"
#include "levels/LevelConfig.h"
#include "levels/LevelManager.h"

namespace vz {
class GameObject;
}

namespace vz::game {

class SandboxBuilder;

// Brings levels into the world scene: a level scene by name, or a level object built from a level
// file (a built-in text resource or a layout file) in play, sandbox or preview mode; the preload of
// the next catalogue level; and the sandbox layout files.
class LevelLoader : public Singleton<LevelLoader> {
public:
    static constexpr std::string_view sandboxLayoutFolder = "sandboxlayouts";
    static constexpr std::string_view sandboxLayoutExtension = ".kvl";
    // Built-in level texts: "<resource folder>/levels/<level name>.json".
    static constexpr std::string_view levelTextFolder = "levels";

    // --- Loading ---------------------------------------------------------------------------------

    // The current catalogue level: a scene entry is loaded additively by name; a JSON entry is built
    // from its text resource and a workshop item from the layout file at its path, with their level
    // parameters applied; a placeholder, a missing resource or an unreadable text builds nothing.
    void LoadLevel(const LevelManager::Level& level);
    // After a win: the catalogue level after the current one, a scene additively (the world
    // controller hears of it when the scene is in) or a JSON level built beside the current one.
    void LoadNextLevel();
    // Loads the scene additively and tells the world controller once it is in.
    Routine LoadLevelRoutine(std::string levelName, bool firstLoad);
    // A new level object with the record built into it (preview off). None without a template.
    GameObject* LoadFromLevelConfig(const LevelConfig& levelConfig, bool hideOnStart, bool intoSandboxMode);
    // Builds the record's content into the level object in the fixed order: graph, terrain, vehicle,
    // boat, aircraft, hydraulic and retrigger events, anchors, flags, checkpoints, custom shapes,
    // scenery, water. Sandbox mode wins over preview (intoKelvaTwitch), preview over play. An element
    // of a type this version does not know, or whose template is missing, is skipped with a log line.
    void LoadLevelConfigIntoLevelContainer(const LevelConfig* levelConfig, GameObject* levelObject, bool hideOnStart,
                                           bool intoSandboxMode, bool intoKelvaTwitch);
    // The record of a catalogue entry without building it: a workshop item from its layout path, a
    // JSON level from its text resource ("Level Asset not found! " and none when it is missing);
    // none for a scene or placeholder.
    std::optional<LevelConfig> GetLevelConfigFromLevel(const LevelManager::Level& level) const;
    // A new level object without content; in sandbox mode the creator is told a level is loading.
    GameObject* LoadEmptyLevel(bool intoSandboxMode);

    static std::optional<LevelConfig> MakeLevelConfigFromString(std::string_view text) {
        return LevelConfig::LoadLevelConfigFromJSON(text);
    }
    static LevelConfig createNewLevelConfig() { return {}; }
    void LoadFromScene(std::string_view /*sceneName*/) {}

    // The text resource of a built-in level; none for a missing file or a name that is not a plain
    // file name (letters, digits, '_' and '-').
    static std::optional<std::string> ReadLevelText(std::string_view levelName);

    // Where sandbox-mode builds go; the level creator by default. Tests give a recording one.
    void SetSandboxBuilder(SandboxBuilder* builder) { sandboxBuilder = builder; }

    // --- Layout files ----------------------------------------------------------------------------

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
    enum class BuildMode { Play, Sandbox, Preview };
    SandboxBuilder& Sandbox() const;
    void Build(const LevelConfig& c, GameObject* levelObject, BuildMode mode) const;

    SandboxBuilder* sandboxBuilder = nullptr;
};

}  // namespace vz::game
