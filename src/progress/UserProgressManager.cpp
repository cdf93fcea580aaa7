#include "progress/UserProgressManager.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/NodeEventManager.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/LenientJson.h"

namespace vz::game {
namespace fs = std::filesystem;
namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string CurrentHydraulicsText() {
    NodeEventManager* events = NodeEventManager::For(nullptr);
    return events ? events->GetHydraulicControllerSaveString() : std::string();
}

// Resource names are relative paths of plain segments: nothing may lead out of the resource folder.
bool IsSafeResourceName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    while (true) {
        size_t slash = name.find('/');
        std::string_view segment = name.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (slash == std::string_view::npos) return true;
        name.remove_prefix(slash + 1);
    }
}

}  // namespace

void UserProgressManager::Awake() { DontDestroyOnLoad(gameObject()); }

// --- Writing ------------------------------------------------------------------------------------

std::string UserProgressManager::MakeSaveFileWithObjects(const std::vector<ObjectSaveParameters>& objects,
                                                         std::string_view displayName,
                                                         std::string_view hydraulicController, bool) {
    return BridgeSaveCodec::Encode(BridgeSaveCodec::MakeSaveJson(objects, displayName, hydraulicController));
}

std::string UserProgressManager::SaveCampaignToString(const std::vector<ObjectSaveParameters>& objects,
                                                      std::string_view displayName, bool) {
    return MakeSaveFileWithObjects(objects, displayName, CurrentHydraulicsText());
}

bool UserProgressManager::SaveCampaignLevelProgressToFullFilePath(const std::vector<ObjectSaveParameters>& objects,
                                                                  const std::string& fullFilePath,
                                                                  std::string_view displayName) {
    return WriteEncodedSaveFileToFullFilePath(SaveCampaignToString(objects, displayName), fullFilePath);
}

bool UserProgressManager::SaveCampaignLevelProgress(const std::vector<ObjectSaveParameters>& objects,
                                                    std::string_view levelName, std::string_view displayName) {
    std::string path = GetNextSaveFileNameForLevelName(levelName);
    if (path.empty()) return false;
    return SaveCampaignLevelProgressToFullFilePath(objects, path, displayName);
}

bool UserProgressManager::SaveWorkshopLevelProgress(const std::vector<ObjectSaveParameters>& objects,
                                                    std::string_view levelName, std::string_view displayName) {
    return SaveCampaignLevelProgress(objects, levelName, displayName);
}

bool UserProgressManager::SaveLevelProgressToFile(const std::vector<ObjectSaveParameters>& objects,
                                                  const std::string& fileName) {
    Log::Info("Saving to file: {}", fileName);
    return FileSystem::WriteFileAtomic(fileName, SaveCampaignToString(objects, ""));
}

std::string UserProgressManager::GetCompressedBase64String(std::string_view jsonString) {
    return BridgeSaveCodec::Encode(jsonString);
}

std::string UserProgressManager::GetEncodedJSONStringFromJSONObject(const LenientJson& obj) {
    return BridgeSaveCodec::Encode(obj.Print());
}

bool UserProgressManager::WriteEncodedSaveFileToFullFilePath(std::string_view encodedText,
                                                             const std::string& fullFilePath, bool) {
    fs::path path(fullFilePath);
    if (!path.has_parent_path() || !FileSystem::CreateFolder(path.parent_path())) return false;
    Log::Info("Writing file {}", fullFilePath);
    // A slot's temporary file waits beside the save root, not in it, so no listing ever shows one.
    bool inSaveRoot = !BelowSaveRoot(fullFilePath, SaveRoot()).empty();
    if (inSaveRoot) return FileSystem::WriteFileAtomic(path, encodedText, AppPaths::DataFolder());
    return FileSystem::WriteFileAtomic(path, encodedText);
}

// --- Reading ------------------------------------------------------------------------------------

std::string UserProgressManager::GetJSONFromSaveFileString(std::string_view compressedBase64String) {
    return BridgeSaveCodec::Decode(compressedBase64String);
}

std::string UserProgressManager::ReadSaveFile(const std::string& fullFilePath) {
    if (!FileSystem::IsFile(fullFilePath)) {
        Log::Warning("No save file at {}; read as empty", fullFilePath);
        return {};
    }
    return FileSystem::ReadFile(fullFilePath, kMaxSaveFileBytes).value_or(std::string());
}

std::string UserProgressManager::GetJSONStringForProgressFile(const std::string& fullFilePath) {
    std::string text = ReadSaveFile(fullFilePath);
    return text.empty() ? std::string() : BridgeSaveCodec::Decode(text);
}

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromFile(
    const std::string& fullFilePath) {
    return LoadLevelProgressFromJSONString(GetJSONStringForProgressFile(fullFilePath));
}

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromEncodedString(
    std::string_view encodedText) {
    return LoadLevelProgressFromJSONString(BridgeSaveCodec::Decode(encodedText));
}

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromJSONString(
    std::string_view json) {
    _importObjects.clear();
    BridgeSaveCodec::ReadRecords(json, _importObjects);
    return _importObjects;
}

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromResource(
    std::string_view resourceName) {
    _importObjects.clear();
    Log::Info("Loading solution from {}", resourceName);
    std::optional<std::string> text;
    if (IsSafeResourceName(resourceName)) {
        fs::path file = AppPaths::ResourceFolder() / (std::string(resourceName) + ".txt");
        if (FileSystem::IsFile(file)) text = FileSystem::ReadFile(file, kMaxSaveFileBytes);
    }
    if (!text) {
        Log::Error("Couldn't load solution resource");
        return _importObjects;
    }
    BridgeSaveCodec::ReadRecords(BridgeSaveCodec::DecodePlainBase64(*text), _importObjects);
    return _importObjects;
}

std::string UserProgressManager::GetHydraulicControllerSaveStringForProgressFile(const std::string& fullFilePath) {
    return BridgeSaveCodec::ReadHydraulicController(GetJSONStringForProgressFile(fullFilePath));
}

std::string UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(std::string_view encodedText,
                                                                                   bool alradyDecoded) {
    if (alradyDecoded) return BridgeSaveCodec::ReadHydraulicController(encodedText);
    return BridgeSaveCodec::ReadHydraulicController(BridgeSaveCodec::Decode(encodedText));
}

// --- Display names ------------------------------------------------------------------------------

std::string UserProgressManager::GetDisplayNameFromJSONSaveFile(const LenientJson& obj) {
    return BridgeSaveCodec::GetDisplayName(obj);
}

void UserProgressManager::SetDisplayNameFromJSONSaveFile(LenientJson& obj, std::string_view newDisplayName) {
    BridgeSaveCodec::SetDisplayName(obj, newDisplayName);
}

std::string UserProgressManager::GetDisplayStringFromSaveFile(std::string_view saveFile) {
    std::string json = BridgeSaveCodec::Decode(saveFile);
    return json.empty() ? std::string() : BridgeSaveCodec::GetDisplayName(LenientJson::Parse(json));
}

std::string UserProgressManager::GetDisplayNameForCloudSaveFile(const std::string& fullFilePath) {
    std::string text = ReadSaveFile(fullFilePath);
    return text.empty() ? std::string() : GetDisplayStringFromSaveFile(text);
}

std::string UserProgressManager::UpdateDisplayNameOnSaveFile(std::string_view displayName,
                                                             std::string_view encodedSaveFileString) {
    return BridgeSaveCodec::RenameSaveJson(BridgeSaveCodec::Decode(encodedSaveFileString), displayName);
}

void UserProgressManager::SetDisplayNameForCloudSaveFile(const std::string& fullFilePath,
                                                         std::string_view newDisplayName) {
    Log::Info("-");
    std::string text = ReadSaveFile(fullFilePath);
    if (text.empty()) return;
    std::string renamed = UpdateDisplayNameOnSaveFile(newDisplayName, text);
    // A save that cannot be read is left as it is rather than emptied.
    if (renamed.empty()) {
        Log::Error("Could not rename {}: it holds no readable bridge", fullFilePath);
        return;
    }
    WriteEncodedSaveFileToFullFilePath(renamed, fullFilePath);
}

// --- Slot files ---------------------------------------------------------------------------------

std::string UserProgressManager::SaveRoot() {
    return AppPaths::DataFolder().string() + "/" + std::string(SAVEFILESROOT);
}

bool UserProgressManager::IsPlainFolderName(std::string_view folderName) {
    return !folderName.empty() && folderName != "." && folderName != ".." &&
           folderName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string UserProgressManager::SlotPath(std::string_view levelName, std::string_view fileName) {
    if (!IsPlainFolderName(levelName)) {
        Log::Error("Refused save slot folder '{}': not one plain folder name", levelName);
        return {};
    }
    return SaveRoot() + std::string(levelName) + "/" + std::string(fileName);
}

std::string UserProgressManager::GetAutoSaveSlotForLevelName(std::string_view levelName) {
    return SlotPath(levelName, AUTOSAVENAME);
}

std::string UserProgressManager::GetBudgetAutoSaveSlotForLevelName(std::string_view levelName) {
    return SlotPath(levelName, BUDGETAUTOSAVENAME);
}

std::string UserProgressManager::GetNextSaveFileNameForLevelName(std::string_view levelName) {
    if (SlotPath(levelName, "0").empty()) return {};
    std::vector<std::string> listed = GetExistingCloudSaveFiles();
    for (int n = 0;; ++n) {
        std::string candidate = SlotPath(levelName, std::to_string(n));
        if (std::find(listed.begin(), listed.end(), candidate) == listed.end()) return candidate;
    }
}

std::vector<std::string> UserProgressManager::GetExistingCloudSaveFiles() {
    std::string root = SaveRoot();
    std::vector<std::string> files;
    if (!FileSystem::CreateFolder(root)) return files;
    // The root's own spelling is kept, so listed paths compare equal to the ones built by joining.
    for (const FileEntry& entry : FileSystem::ListRecursive(root)) {
        if (entry.isFolder) continue;
        std::string path = entry.path.string();
        if (path.starts_with(root)) files.push_back(std::move(path));
    }
    return files;
}

std::string_view UserProgressManager::BelowSaveRoot(std::string_view path, const std::string& root) {
    if (!path.starts_with(root)) return {};
    return path.substr(root.size());
}

bool UserProgressManager::SaveFileNameBelongsToLevelName(std::string_view saveFileName, std::string_view levelName) {
    std::string root = SaveRoot();
    std::string_view rest = BelowSaveRoot(saveFileName, root);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        if (rest.substr(0, slash) == levelName) return true;
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return false;
}

std::vector<std::string> UserProgressManager::ExistingSaveFilesForLevelName(std::string_view levelName) {
    std::vector<std::string> slots;
    if (!IsPlainFolderName(levelName)) return slots;
    std::string root = SaveRoot();
    for (std::string& path : GetExistingCloudSaveFiles()) {
        std::string_view below = BelowSaveRoot(path, root);
        if (!SaveFileNameBelongsToLevelName(path, levelName)) continue;
        if (Contains(below, AUTOSAVENAME) || Contains(below, BUDGETAUTOSAVENAME) || Contains(below, ".png")) continue;
        slots.push_back(std::move(path));
    }
    return slots;
}

bool UserProgressManager::HasSlotMarkedFor(std::string_view levelName, std::string_view marker) {
    if (!IsPlainFolderName(levelName)) return false;
    std::string root = SaveRoot();
    for (const std::string& path : GetExistingCloudSaveFiles())
        if (SaveFileNameBelongsToLevelName(path, levelName) && Contains(BelowSaveRoot(path, root), marker)) return true;
    return false;
}

bool UserProgressManager::HasAutoSaveFileForLevelName(std::string_view levelName) {
    return HasSlotMarkedFor(levelName, AUTOSAVENAME);
}

bool UserProgressManager::HasBudgetAutoSaveFileForLevelName(std::string_view levelName) {
    return HasSlotMarkedFor(levelName, BUDGETAUTOSAVENAME);
}

void UserProgressManager::DeleteSaveFile(const std::string& fullPath) {
    if (!FileSystem::IsFile(fullPath)) {
        Log::Error("Couldn't find file while attempting delete: {}", fullPath);
        return;
    }
    FileSystem::Delete(fullPath);
}

int64_t UserProgressManager::GetTimeStampForCloudSaveFile(const std::string& fullFilePath) {
    std::optional<FileEntry> entry = FileSystem::Stat(fullFilePath);
    return entry ? entry->modifiedUtcSeconds : 0;
}

int32_t UserProgressManager::GetFileSizeForCloudSaveFile(const std::string& fullFilePath) {
    std::optional<FileEntry> entry = FileSystem::Stat(fullFilePath);
    if (!entry || entry->isFolder) return 0;
    return static_cast<int32_t>(std::min<uint64_t>(entry->size, INT32_MAX));
}


void UserProgressManager::RemoveInterruptedWrites() {
    std::size_t removed = FileSystem::RemoveStaleTemporaryFiles(AppPaths::DataFolder(), true);
    if (removed > 0) Log::Info("Removed {} temporary files of interrupted writes", removed);
}

}  // namespace vz::game
