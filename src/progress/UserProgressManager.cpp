/*
 * Saves and loads bridge slots and the player's progress record under the data folder, with
 * BridgeSaveCodec turning JSON into file text and back. Bridge loads share one result list, which
 * the next load overwrites. Progress is read once at Start, or rebuilt from legacy preferences,
 * then changed in memory and marked for saving. Update and OnApplicationQuit write it when marked,
 * so several changes in a frame cost one write. A damaged progress file is moved aside first, and
 * if that fails, progress writes stay blocked for the run.
 */
#include "progress/UserProgressManager.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "core/Static.h"
#include "core/StaticStrings.h"
#include "progress/UnlockablesManager.h"
#include "levels/NodeEventManager.h"
#include "progress/BridgeSaveCodec.h"
#include "progress/LenientJson.h"

namespace vz::game {
namespace fs = std::filesystem;
namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Without an event manager the hydraulics text is empty, and the bridge is saved all the same.
std::string CurrentHydraulicsText() {
    NodeEventManager* events = NodeEventManager::For(nullptr);
    return events ? events->GetHydraulicControllerSaveString() : std::string();
}

// Resource names are relative paths of plain segments: nothing may lead out of the resource folder.
bool IsSafeResourceName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return false;
    // Checks the name segment by segment. "a/b" passes as "a" then "b"; "/a", "a//b" and "a/" each
    // produce an empty segment and are refused, as is "a/../b".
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

// Each call takes a free numbered slot, so an existing numbered save is not overwritten. False
// means a refused level name or a failed write.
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

// Writes straight to the given name with an empty display name. Unlike
// WriteEncodedSaveFileToFullFilePath, it does not create the folder.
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
    // A bare file name without a folder part is refused, and the folder is created first because a
    // new level has none yet.
    if (!path.has_parent_path() || !FileSystem::CreateFolder(path.parent_path())) return false;
    Log::Info("Writing file {}", fullFilePath);
    // A slot's temporary file waits beside the save root, not in it, so no listing ever shows one.
    bool inSaveRoot = !BelowSaveRoot(fullFilePath, SaveRoot()).empty();
    // RemoveInterruptedWrites sweeps the data folder, so a temporary file left there by a stopped
    // write is cleared at the next load.
    if (inSaveRoot) return FileSystem::WriteFileAtomic(path, encodedText, AppPaths::DataFolder());
    return FileSystem::WriteFileAtomic(path, encodedText);
}

// --- Reading ------------------------------------------------------------------------------------

std::string UserProgressManager::GetJSONFromSaveFileString(std::string_view compressedBase64String) {
    return BridgeSaveCodec::Decode(compressedBase64String);
}

// Absent, unreadable and empty files all give an empty string, so callers test for empty and
// cannot tell the three apart. Reading is bounded by kMaxSaveFileBytes.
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

// The result refers to the shared _importObjects. The next load of any kind replaces its contents,
// so copy what must last longer.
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
    // Cleared first, so text that yields no records leaves an empty list rather than the previous
    // bridge.
    _importObjects.clear();
    BridgeSaveCodec::ReadRecords(json, _importObjects);
    return _importObjects;
}

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromResource(
    std::string_view resourceName) {
    _importObjects.clear();
    Log::Info("Loading solution from {}", resourceName);
    std::optional<std::string> text;
    // A refused name leaves the text unset and ends in the same error and empty list as a file
    // that does not exist.
    if (IsSafeResourceName(resourceName)) {
        fs::path file = AppPaths::ResourceFolder() / (std::string(resourceName) + ".txt");
        if (FileSystem::IsFile(file)) text = FileSystem::ReadFile(file, kMaxSaveFileBytes);
    }
    if (!text) {
        Log::Error("Couldn't load solution resource");
        return _importObjects;
    }
    // Resource solutions go through DecodePlainBase64, whereas player saves go through Decode; the
    // two loaders are not interchangeable.
    BridgeSaveCodec::ReadRecords(BridgeSaveCodec::DecodePlainBase64(*text), _importObjects);
    return _importObjects;
}

std::string UserProgressManager::GetHydraulicControllerSaveStringForProgressFile(const std::string& fullFilePath) {
    return BridgeSaveCodec::ReadHydraulicController(GetJSONStringForProgressFile(fullFilePath));
}

std::string UserProgressManager::GetHydraulicControllerSaveStringFromEncodedString(std::string_view encodedText,
                                                                                   bool alradyDecoded) {
    // With alradyDecoded set, encodedText is taken as JSON already and a second decode is skipped.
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

// Text that does not decode gives an empty name, and the JSON parser is not called for it.
std::string UserProgressManager::GetDisplayStringFromSaveFile(std::string_view saveFile) {
    std::string json = BridgeSaveCodec::Decode(saveFile);
    return json.empty() ? std::string() : BridgeSaveCodec::GetDisplayName(LenientJson::Parse(json));
}

std::string UserProgressManager::GetDisplayNameForCloudSaveFile(const std::string& fullFilePath) {
    std::string text = ReadSaveFile(fullFilePath);
    return text.empty() ? std::string() : GetDisplayStringFromSaveFile(text);
}

// SetDisplayNameForCloudSaveFile writes this result without encoding it again, so it must already
// be in file form, or empty on failure.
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
    // Writes back to the same path, so the renamed save keeps its slot number.
    WriteEncodedSaveFileToFullFilePath(renamed, fullFilePath);
}

// --- Slot files ---------------------------------------------------------------------------------

std::string UserProgressManager::SaveRoot() {
    return AppPaths::DataFolder().string() + "/" + std::string(SAVEFILESROOT);
}

bool UserProgressManager::IsPlainFolderName(std::string_view folderName) {
    // The explicit length 3 makes the NUL character part of the searched set; without it the view
    // would end before the NUL. Refusing separators and dot names keeps a level's slots one folder
    // below the save root.
    return !folderName.empty() && folderName != "." && folderName != ".." &&
           folderName.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// All slot paths built here pass this check. Callers must treat an empty result as a refusal and
// not write to it.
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
    // Settles a refused name before the whole save root is listed.
    if (SlotPath(levelName, "0").empty()) return {};
    std::vector<std::string> listed = GetExistingCloudSaveFiles();
    // Takes the lowest free number, so gaps are filled: with slots 0 and 2 on disk the answer is
    // 1. The loop ends because the list is finite.
    for (int n = 0;; ++n) {
        std::string candidate = SlotPath(levelName, std::to_string(n));
        // Compares whole path strings, which works because both sides begin with the same SaveRoot
        // text.
        if (std::find(listed.begin(), listed.end(), candidate) == listed.end()) return candidate;
    }
}

// Lists every file below the save root, including auto saves and pictures; callers filter. The
// root is created when absent, so a first run gives an empty list.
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

// Returns a view into the given path, which must outlive it. Empty stands both for a path outside
// the root and for the root itself.
std::string_view UserProgressManager::BelowSaveRoot(std::string_view path, const std::string& root) {
    if (!path.starts_with(root)) return {};
    return path.substr(root.size());
}

// Compares whole path segments, so a save under "Bridge10" does not count for "Bridge1". For
// "Bridge1/3" the loop tries "Bridge1" first and then "3".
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
        // Markers are searched below the root only, so a data folder whose own path contains one
        // does not hide the saves. This view points into path and must not be used after the move
        // below.
        std::string_view below = BelowSaveRoot(path, root);
        if (!SaveFileNameBelongsToLevelName(path, levelName)) continue;
        if (Contains(below, AUTOSAVENAME) || Contains(below, BUDGETAUTOSAVENAME) || Contains(below, ".png")) continue;
        slots.push_back(std::move(path));
    }
    return slots;
}

// Scans the files on disk at each call, so the answer follows saves and deletions at once, at the
// price of a full listing.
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

// Seconds in UTC; 0 when the file cannot be examined, which sorts it as the oldest.
int64_t UserProgressManager::GetTimeStampForCloudSaveFile(const std::string& fullFilePath) {
    std::optional<FileEntry> entry = FileSystem::Stat(fullFilePath);
    return entry ? entry->modifiedUtcSeconds : 0;
}

int32_t UserProgressManager::GetFileSizeForCloudSaveFile(const std::string& fullFilePath) {
    std::optional<FileEntry> entry = FileSystem::Stat(fullFilePath);
    if (!entry || entry->isFolder) return 0;
    // Clamped before the narrowing cast: a file of 3000000000 bytes reports 2147483647 instead of
    // a negative size.
    return static_cast<int32_t>(std::min<uint64_t>(entry->size, INT32_MAX));
}


// Must run before this run starts writing, since a temporary file then in use would be a candidate
// too.
void UserProgressManager::RemoveInterruptedWrites() {
    std::size_t removed = FileSystem::RemoveStaleTemporaryFiles(AppPaths::DataFolder(), true);
    if (removed > 0) Log::Info("Removed {} temporary files of interrupted writes", removed);
}

// --- Progress record ----------------------------------------------------------------------------

std::filesystem::path UserProgressManager::ProgressFilePath() {
    return AppPaths::DataFolder() / std::string(PROGRESS_FILE_NAME);
}

void UserProgressManager::Start() {
    // An explicit LoadProgress before Start counts as the load. Reading again would replace
    // changes made in between.
    if (!loadedOnce_) LoadProgress();
}

// Ends with a usable record in each case: the parsed file, or one built from legacy preferences
// when the file is absent, empty or damaged.
void UserProgressManager::LoadProgress() {
    loadedOnce_ = true;
    Log::Info("Start progress manager");
    RemoveInterruptedWrites();
    fs::path file = ProgressFilePath();
    std::optional<FileEntry> entry = FileSystem::Stat(file);
    // A file of zero bytes is treated like an absent one and is not kept as a backup.
    if (entry && !entry->isFolder && entry->size > 0) {
        std::optional<std::string> text = FileSystem::ReadFile(file, kMaxSaveFileBytes);
        // A failed read becomes empty text and so takes the same road as damaged content.
        // TryParseProgress has then already installed a legacy record.
        if (!TryParseProgress(text ? BridgeSaveCodec::Decode(*text) : std::string())) {
            Log::Error("Progress file {} cannot be read; it is kept as {}", file.string(), kBadProgressFileName);
            // That record is marked for saving, and its write would replace the damaged file. If
            // the file could not be moved aside, writes are blocked to preserve it.
            writesBlocked_ = !MoveBadProgressFileAside(file);
        }
    } else {
        Log::Info("Creating progress container reading legacy properties");
        CreateUserProgressFromLegacy();
    }
    _loadState = LoadState::WaitingForSaves;
}

bool UserProgressManager::MoveBadProgressFileAside(const fs::path& file) {
    fs::path backup = AppPaths::DataFolder() / std::string(kBadProgressFileName);
    // A rename replaces an older backup in one step.
    if (::rename(file.c_str(), backup.c_str()) == 0) return true;
    Log::Error("Could not move {} aside: {}; progress is not saved this run", file.string(), std::strerror(errno));
    return false;
}

// Returns true when the text became the record. On false a legacy record has been installed, so
// the caller has to deal with the old file but not with the record.
bool UserProgressManager::TryParseProgress(std::string_view decodedText) {
    if (decodedText.empty()) {
        Log::Info("Failed to read Steam Cloud progress file");
        CreateUserProgressFromLegacy();
        return false;
    }
    std::optional<UserProgressContainer> record = UserProgressContainer::LoadFromJSON(decodedText);
    if (!record) {
        CreateUserProgressFromLegacy();
        return false;
    }
    // Reached with a complete record, and not marked for saving because the file already holds the
    // same data.
    SetUserProgressContainer(std::move(record));
    return true;
}

// Moves old preference keys into a new record. Most keys are deleted as they are read, so a second
// run finds few of them and gives a nearly empty record.
void UserProgressManager::CreateUserProgressFromLegacy() {
    Log::Info("creating progress from legacy");
    UserProgressContainer record;
    const std::string worldKey = "LastWorldIndex";
    record.currentWorldIndex = PlayerPrefs::GetInt(worldKey, 0);
    PlayerPrefs::DeleteKey(worldKey);
    // This key is read but left in place, so a later rebuild still knows the player has played.
    record.hasPlayedBefore = PlayerPrefs::GetInt(std::string(StaticStrings::PlayerPrefsPlayerBefore), 0) > 0;
    const std::string sandboxKey(StaticStrings::PlayerPrefsPlayedSadnboxBefore);
    record.hasPlayedSandboxBefore = PlayerPrefs::GetInt(sandboxKey, 0) > 0;
    PlayerPrefs::DeleteKey(sandboxKey);

    using Category = LevelManager::LevelCategory;
    for (const LevelManager::Level& level : LevelManager::Instance()->GetLevels()) {
        // Levels of these two categories get no entry here. SetLevelCompleted appends one should
        // it ever be needed.
        if (level.levelCategory == Category::Other || level.levelCategory == Category::Sandbox) continue;
        const std::string underBudget = level.levelName + "_ub";
        const std::string completed = level.levelName + "_c";
        auto state = static_cast<CompletionState>(0);
        // The better result is tested first, so a level holding both keys is recorded as
        // UnderBudget.
        if (PlayerPrefs::HasKey(underBudget)) {
            PlayerPrefs::DeleteKey(underBudget);
            state = CompletionState::UnderBudget;
        } else if (PlayerPrefs::HasKey(completed)) {
            PlayerPrefs::DeleteKey(completed);
            state = CompletionState::Normal;
        }
        // Levels without a key are added too, with state 0, which the completion queries read as
        // not completed.
        record.levels.push_back({level.levelName, state});
    }
    using Title = UnlockablesManager::UnlockableTitle;
    for (int32_t t = 0; t < static_cast<int32_t>(Title::Count); ++t) {
        std::string_view name = UnlockablesManager::TitleName(static_cast<Title>(t));
        const std::string key = std::string(name) + "_u";
        // The key's presence is enough; its value is not looked at.
        if (!PlayerPrefs::HasKey(key)) continue;
        record.unlocks.push_back({std::string(name)});
        PlayerPrefs::DeleteKey(key);
    }
    SetUserProgressContainer(std::move(record));
    // The legacy keys are gone now: the record must reach the file.
    MarkForSaving();
}

void UserProgressManager::Update() {
    // Runs once after a load, on the first Update, and saves the preferences from which the legacy
    // keys were deleted.
    if (_loadState == LoadState::WaitingForSaves) {
        Log::Info("Loading progress file from cloud");
        PlayerPrefs::Save();
        _loadState = LoadState::Loaded;
    }
    if (NeedsSaving()) PerformSaveFileWrite();
}

// Catches changes made after the last Update, which would otherwise be lost with the process.
void UserProgressManager::OnApplicationQuit() {
    if (NeedsSaving()) PerformSaveFileWrite();
}

// No write here: the run's quit already made it, and a manager torn down with a test's engine must
// not write wherever the data folder happens to point by then.
void UserProgressManager::OnDestroy() {
    // Another store may have been installed meanwhile, and that one must stay.
    if (&ProgressStore::Current() == this) ProgressStore::SetCurrent(nullptr);
}

void UserProgressManager::PerformSaveFileWrite() {
    // Cleared before the attempt, so a failing disk is not tried again every frame. After a
    // failure the data stays in memory until another change marks it or an immediate save is
    // requested.
    ClearNeedsSaving();
    const UserProgressContainer* record = GetUserProgressContainer();
    if (!record) return;
    // The damaged file is still at the progress path, and writing would destroy it.
    if (writesBlocked_) return;
    std::string encoded = BridgeSaveCodec::Encode(record->GETJsonRepresentation());
    Log::Info("Saving progress locally");
    // The atomic write keeps the previous progress file whole if the new one cannot be completed.
    if (!FileSystem::CreateFolder(AppPaths::DataFolder()) || !FileSystem::WriteFileAtomic(ProgressFilePath(), encoded))
        Log::Error("Progress not saved; the next change tries again");
}

bool UserProgressManager::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) {
    return MemoryProgressStore::HasLevelBeenCompleted(levelName, state);
}

bool UserProgressManager::HasLevelBeenCompleted(std::string_view levelName) {
    return HasRecord() && GetUserProgressContainer()->HasLevelBeenCompleted(levelName);
}

bool UserProgressManager::HasLevelBeenCompletedUnderBudget(std::string_view levelName) {
    return HasRecord() && GetUserProgressContainer()->HasLevelBeenCompletedUnderBudget(levelName);
}

void UserProgressManager::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    MemoryProgressStore::SetLevelCompleted(levelName, state);
}

// Without a record nothing is counted or marked. ShouldShowRatePanel reads this count.
void UserProgressManager::IncreaseWinCount() {
    Log::Info("Bling");
    if (!HasRecord()) return;
    ++GetUserProgressContainer()->winsCount;
    MarkForSaving();
}

int32_t UserProgressManager::GetCurrentWorldIndex() {
    return HasRecord() ? GetUserProgressContainer()->currentWorldIndex : 0;
}

// Without a record the value is dropped. The mark is then harmless, because PerformSaveFileWrite
// clears it and returns.
void UserProgressManager::SetCurrentWorldIndex(int32_t index) {
    if (HasRecord()) GetUserProgressContainer()->currentWorldIndex = index;
    MarkForSaving();
}

void UserProgressManager::SetLastVersionRated(int32_t version) {
    if (UserProgressContainer* record = GetUserProgressContainer()) record->lastVersionRated = version;
    MarkForSaving();
}

bool UserProgressManager::ShouldShowRatePanel() {
    const UserProgressContainer* record = GetUserProgressContainer();
    if (!record) return false;
    // True at 7, 14, 21 wins and so on. Zero needs its own test because 0 % 7 is also 0. A
    // negative lastVersionRated turns the panel off for good, and a value equal to this build
    // turns it off until the build changes.
    return record->winsCount != 0 && record->winsCount % 7 == 0 && record->lastVersionRated >= 0 &&
           record->lastVersionRated != Static::BuildIdentifier;
}

bool UserProgressManager::HasPlayedBefore() { return HasRecord() && GetUserProgressContainer()->hasPlayedBefore; }

void UserProgressManager::SetHasPlayedBefore() {
    if (HasRecord()) GetUserProgressContainer()->hasPlayedBefore = true;
    MarkForSaving();
}

// An immediate save writes even when nothing is marked; otherwise the write waits for the next
// Update or the quit.
void UserProgressManager::SaveUserProgress(bool immediate) {
    if (immediate) PerformSaveFileWrite();
    else MarkForSaving();
}

void UserProgressManager::DeleteCampaignProgres() {
    Log::Info("Deleting progress");
    if (FileSystem::Exists(ProgressFilePath())) FileSystem::Delete(ProgressFilePath());
    // The listing includes auto saves and pictures, so these go along with the numbered slots.
    for (const std::string& path : GetExistingCloudSaveFiles()) DeleteSaveFile(path);
    // Installs a default record rather than none, so later setters have something to change. The
    // mark then brings a new progress file.
    SetUserProgressContainer(UserProgressContainer{});
    MarkForSaving();
}

bool UserProgressManager::HasUnlockableBeenUnlocked(std::string_view unlockName) {
    return HasRecord() && GetUserProgressContainer()->HasUnlockableBeenUnlocked(unlockName);
}

// Marks for saving even when the name was already recorded, so a repeated unlock costs a write but
// adds no entry.
void UserProgressManager::SetUnlockableUnlocked(std::string_view unlockName) {
    if (HasRecord()) GetUserProgressContainer()->SetUnlockableUnlocked(unlockName);
    MarkForSaving();
}

// Goes through SetLevelCompleted for each name, so levels without an entry get one and the others
// are raised to the highest state.
void UserProgressManager::CompleteLevels(LevelManager::LevelCategory category) {
    for (const std::string& name : LevelManager::Instance()->GetLevelNamesForWorld(category))
        SetLevelCompleted(name, CompletionState::UnderBudgetNoBreak);
}

void UserProgressManager::OverwriteUserProgressWithJSON(std::string_view jsonString) {
    Log::Info("Overriting progress with {}", jsonString);
    // Parsed before anything is replaced, so text that is no record leaves the current progress
    // untouched. The text is plain JSON, not the encoded form of the file.
    std::optional<UserProgressContainer> record = UserProgressContainer::LoadFromJSON(jsonString);
    if (!record) {
        Log::Error("Progress not replaced: the text is no progress record");
        return;
    }
    SetUserProgressContainer(std::move(record));
    MarkForSaving();
}

}  // namespace vz::game
