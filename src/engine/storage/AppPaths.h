#pragma once

#include <filesystem>
#include <string_view>

namespace vz {

// Where the game keeps its files. By default the XDG folders of the user; a data root given by
// SetDataRoot (the --data-dir flag) or by the environment variable VUZAZEV_DATA_DIR, in that order,
// puts everything under one folder instead: data = root, temporary = root/tmp, desktop = root/desktop.
class AppPaths {
public:
    static constexpr std::string_view kInternalFilesRoot = "internal://files/";
    static constexpr std::string_view kDataRootVariable = "VUZAZEV_DATA_DIR";
    static constexpr std::string_view kFolderName = "vuzazev";

    // $XDG_DATA_HOME/vuzazev, else ~/.local/share/vuzazev.
    static std::filesystem::path DataFolder();
    // $XDG_CACHE_HOME/vuzazev, else ~/.cache/vuzazev.
    static std::filesystem::path TemporaryFolder();
    // XDG_DESKTOP_DIR from the environment or the user-dirs file, else ~/Desktop.
    static std::filesystem::path DesktopFolder();
    // The preference store file inside the data folder.
    static std::filesystem::path PreferencesFile();
    // The folder that "internal://files/" stands for.
    static std::filesystem::path InternalFilesFolder();

    // Overrides the root for the rest of the run (relative paths are taken from the working folder);
    // an empty path removes the override.
    static void SetDataRoot(const std::filesystem::path& root);

    // The game's read-only resources (level texts, terms, sounds, configuration): the environment
    // variable VUZAZEV_RESOURCES, else the data/ folder of the source tree this build came from,
    // else data/ beside the working folder.
    static std::filesystem::path ResourceFolder();
    static void SetResourceRoot(const std::filesystem::path& root);
    static constexpr std::string_view kResourceRootVariable = "VUZAZEV_RESOURCES";

    // Creates the data, internal files and temporary folders (and the desktop folder under an overriding
    // root). False with a log line when one cannot be made.
    static bool EnsureFolders();

    // "internal://files/a/b" becomes <data>/files/a/b. Paths without a root are returned unchanged.
    // Refused, as an empty path with a log line: ".." segments under the root, an unknown "internal://"
    // root, and NUL characters.
    static std::filesystem::path Resolve(std::string_view path);
};

}  // namespace vz
