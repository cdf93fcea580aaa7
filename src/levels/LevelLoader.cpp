#include "levels/LevelLoader.h"

#include <system_error>

#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelJsonReader.h"
#include "levels/LevelParametersScript.h"

namespace vz::game {

std::filesystem::path LevelLoader::LayoutFolder() {
    return AppPaths::Resolve(std::string(AppPaths::kInternalFilesRoot) + std::string(sandboxLayoutFolder));
}

std::filesystem::path LevelLoader::SandboxLayoutPath(std::string_view layoutName) {
    std::filesystem::path folder = LayoutFolder();
    if (folder.empty()) return {};
    return folder / (Utilities::CleanInput(layoutName) + std::string(sandboxLayoutExtension));
}

std::vector<std::string> LevelLoader::GetSavedLayoutFileNames() {
    std::vector<std::string> names;
    std::filesystem::path folder = LayoutFolder();
    if (folder.empty() || !FileSystem::IsFolder(folder)) return names;
    for (const FileEntry& entry : FileSystem::List(folder)) {
        if (entry.isFolder || !FileSystem::IsFile(entry.path)) continue;
        if (entry.name.size() < sandboxLayoutExtension.size() || !entry.name.ends_with(sandboxLayoutExtension)) continue;
        names.push_back(entry.path.string());
    }
    return names;
}

bool LevelLoader::SandboxLayoutExist(std::string_view fileName) {
    std::filesystem::path path = SandboxLayoutPath(fileName);
    return !path.empty() && FileSystem::IsFile(path);
}

std::string LevelLoader::SaveLevelConfigToFile(const LevelConfig& levelConfig, std::optional<std::string_view> fileName,
                                               bool absolute) {
    if (!fileName) {
        Log::Warning("Saving layout without a name; nothing written");
        return {};
    }
    Log::Info("Saving layout {}", *fileName);

    std::filesystem::path path;
    if (absolute) {
        path = AppPaths::Resolve(*fileName);
        if (path.empty()) return {};
        std::filesystem::path parent = path.parent_path();
        if (!parent.empty() && !FileSystem::CreateFolder(parent)) return {};
    } else {
        std::filesystem::path folder = LayoutFolder();
        if (folder.empty() || !FileSystem::CreateFolder(folder)) return {};
        path = SandboxLayoutPath(*fileName);
    }
    if (!FileSystem::WriteFileAtomic(path, levelConfig.GETJsonRepresentation())) {
        Log::Error("Could not save layout {}", path.string());
        return {};
    }
    return path.string();
}

std::optional<LevelConfig> LevelLoader::MakeLevelConfigForSandboxLevel(const LevelManager::Level& level,
                                                                       bool absolutePath) {
    if (level.fileType == LevelManager::FileType::Scene) return std::nullopt;
    if (!absolutePath && !SandboxLayoutExist(level.levelName)) {
        Log::Error("Could not load sandbox file {} while loading into sandbox mode", level.levelName);
        return std::nullopt;
    }
    std::filesystem::path path = absolutePath ? AppPaths::Resolve(level.levelName) : SandboxLayoutPath(level.levelName);
    if (path.empty()) return std::nullopt;
    // One byte over the reader's limit is enough for it to refuse the text.
    std::optional<std::string> text = FileSystem::ReadFile(path, LevelJsonReader::kMaxTextBytes + 1);
    if (!text) {
        Log::Error("Could not read layout file {}", path.string());
        return std::nullopt;
    }
    std::optional<LevelConfig> config = LevelConfig::LoadLevelConfigFromJSON(*text);
    if (config && !config->themeSet) config->theme = Static::Theme::Sandbox;
    return config;
}

int LevelLoader::FixResourceAmountFromLevelConfig(int value, bool isBudget) {
    if (value >= 0) return value;
    return isBudget ? 0 : 99;
}

void LevelLoader::SetLevelParametersFromLevelConfig(const LevelConfig& levelConfig, GameObject* levelObject) {
    LevelParametersScript* target = nullptr;
    if (levelObject) {
        auto found = levelObject->GetComponentsInChildren<LevelParametersScript>(true);
        if (found.empty()) {
            Log::Error("Didn't find levelParameters objects in hierarchy");
            return;
        }
        target = found.front();
    } else {
        target = FindObjectOfType<LevelParametersScript>(false);
        if (!target) return;
    }
    const LevelConfig::Resources& r = levelConfig.resources;
    target->budgetAvailable = FixResourceAmountFromLevelConfig(r.budget, true);
    target->numRoads = FixResourceAmountFromLevelConfig(r.numRoads, false);
    target->numSegments = FixResourceAmountFromLevelConfig(r.numSegments, false);
    target->numSegmentsStrong = FixResourceAmountFromLevelConfig(r.numSegmentsStrong, false);
    target->numPistons = FixResourceAmountFromLevelConfig(r.numPistons, false);
    target->numRopes = FixResourceAmountFromLevelConfig(r.numRopes, false);
    target->numCablesStrong = FixResourceAmountFromLevelConfig(r.numCablesStrong, false);
    target->hydraulicControllerEnabled = levelConfig.hydroController;
}

}  // namespace vz::game
