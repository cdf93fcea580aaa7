#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "levels/LevelManager.h"
#include "progress/MemoryProgressStore.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {

class LenientJson;

// The single progress store of the game, kept for the whole run: the progress record and its file
// "progress.bytes" (read at start, built from older versions' preference keys when there is none,
// written in the frame after a change), the bridge save string (through BridgeSaveCodec), the save
// slot files of every level under the data folder, and stored solutions.
class UserProgressManager : public Singleton<UserProgressManager>, public MemoryProgressStore {
public:
    using ObjectSaveParameters = WorldBehaviourScript::ObjectSaveParameters;
    using CompletionState = UserProgressContainer::CompletionState;

    enum class LoadState : int32_t { WaitingForSaves = 0, LoadingProgress = 1, Loaded = 2 };

    static constexpr std::string_view PROGRESS_FILE_NAME = "progress.bytes";
    // Where a progress file that cannot be read is moved, so it is never silently overwritten.
    static constexpr std::string_view kBadProgressFileName = "progress.bytes.bad";

    static constexpr std::string_view SAVEFILESROOT = "savefiles/";
    static constexpr std::string_view AUTOSAVENAME = "AUTOSAVE";
    static constexpr std::string_view BUDGETAUTOSAVENAME = "BUDGET";
    // Slot files larger than this are not read.
    static constexpr std::size_t kMaxSaveFileBytes = 8u << 20;

    void Awake() override;
    // Loads the record unless that happened already (the executable loads before its first scene).
    void Start() override;
    // The first frame reports the progress as loaded; a marked record is written, once a frame.
    void Update() override;
    // A pending write is made at quit.
    void OnApplicationQuit() override;
    // Stops answering as the progress store.
    void OnDestroy() override;

    // --- Progress record ------------------------------------------------------------------------

    // Reads the progress file, or migrates the preference keys; leaves the state WaitingForSaves.
    void LoadProgress();
    bool Loaded() const { return _loadState == LoadState::Loaded; }
    LoadState GetLoadState() const { return _loadState; }
    static std::filesystem::path ProgressFilePath();

    // The record from a decoded progress file; an empty text, or one that is no record, migrates
    // and gives false.
    bool TryParseProgress(std::string_view decodedText);
    // A new record from the preference keys of older versions; marked, so the first frame writes it.
    void CreateUserProgressFromLegacy();
    // Writes the record now; a failure is logged and the next change tries again.
    void PerformSaveFileWrite();
    bool HasPendingWrite() const { return NeedsSaving(); }

    bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) override;
    bool HasLevelBeenCompleted(std::string_view levelName);
    bool HasLevelBeenCompletedUnderBudget(std::string_view levelName);
    void SetLevelCompleted(std::string_view levelName, CompletionState state) override;
    // Logs "Bling" and counts a win; marks, so the count is not lost with the run.
    void IncreaseWinCount() override;
    int32_t GetCurrentWorldIndex();
    void SetCurrentWorldIndex(int32_t index);
    void SetLastVersionRated(int32_t version);
    // After every seventh win until the player agreed to rate this build or declined for good.
    bool ShouldShowRatePanel();
    bool HasPlayedBefore();
    void SetHasPlayedBefore();
    // Immediately, or in the next frame.
    void SaveUserProgress(bool immediate);
    // Removes the progress file and every bridge save; the next frame writes an empty record. The
    // preference keys stay.
    void DeleteCampaignProgres();
    bool HasUnlockableBeenUnlocked(std::string_view unlockName);
    // Records the name once; marks also when it was there, so the file is written again.
    void SetUnlockableUnlocked(std::string_view unlockName);
    // State 3 for every catalogue level of the category.
    void CompleteLevels(LevelManager::LevelCategory category);
    // A text that is no record keeps the record (logged).
    void OverwriteUserProgressWithJSON(std::string_view jsonString);

    // --- Writing --------------------------------------------------------------------------------

    // The bridge save string of the records; the last argument is kept for callers and ignored.
    static std::string MakeSaveFileWithObjects(const std::vector<ObjectSaveParameters>& objects,
                                               std::string_view displayName, std::string_view hydraulicController,
                                               bool base64 = true);
    // The same with the level's current hydraulics exclusions.
    static std::string SaveCampaignToString(const std::vector<ObjectSaveParameters>& objects,
                                            std::string_view displayName, bool base64 = true);
    static bool SaveCampaignLevelProgressToFullFilePath(const std::vector<ObjectSaveParameters>& objects,
                                                        const std::string& fullFilePath, std::string_view displayName);
    // Into the level's lowest free numbered slot.
    static bool SaveCampaignLevelProgress(const std::vector<ObjectSaveParameters>& objects, std::string_view levelName,
                                          std::string_view displayName);
    static bool SaveWorkshopLevelProgress(const std::vector<ObjectSaveParameters>& objects, std::string_view levelName,
                                          std::string_view displayName);
    // With the empty display name into a file whose folder exists.
    static bool SaveLevelProgressToFile(const std::vector<ObjectSaveParameters>& objects, const std::string& fileName);
    static std::string GetCompressedBase64String(std::string_view jsonString);
    static std::string GetEncodedJSONStringFromJSONObject(const LenientJson& obj);
    // Creates missing folders and replaces the file atomically; false (logged) when it cannot.
    static bool WriteEncodedSaveFileToFullFilePath(std::string_view encodedText, const std::string& fullFilePath,
                                                   bool writeToCloud = false);

    // --- Reading --------------------------------------------------------------------------------

    static std::string GetJSONFromSaveFileString(std::string_view compressedBase64String);
    // The decoded text of a file; empty for an empty, missing or oversized file.
    static std::string GetJSONStringForProgressFile(const std::string& fullFilePath);

    // Each empties the import list, fills it and returns it. Every read returns this same list, so
    // a caller that needs the records past the next read copies them.
    std::vector<ObjectSaveParameters>& LoadLevelProgressFromFile(const std::string& fullFilePath);
    std::vector<ObjectSaveParameters>& LoadLevelProgressFromEncodedString(std::string_view encodedText);
    std::vector<ObjectSaveParameters>& LoadLevelProgressFromJSONString(std::string_view json);
    // A stored solution: the text resource "<name>.txt" under the resource folder, in plain Base64.
    std::vector<ObjectSaveParameters>& LoadLevelProgressFromResource(std::string_view resourceName);

    static std::string GetHydraulicControllerSaveStringForProgressFile(const std::string& fullFilePath);
    static std::string GetHydraulicControllerSaveStringFromEncodedString(std::string_view encodedText,
                                                                         bool alradyDecoded);

    // --- Display names --------------------------------------------------------------------------

    static std::string GetDisplayNameFromJSONSaveFile(const LenientJson& obj);
    static void SetDisplayNameFromJSONSaveFile(LenientJson& obj, std::string_view newDisplayName);
    static std::string GetDisplayStringFromSaveFile(std::string_view saveFile);
    static std::string GetDisplayNameForCloudSaveFile(const std::string& fullFilePath);
    static std::string UpdateDisplayNameOnSaveFile(std::string_view displayName, std::string_view encodedSaveFileString);
    static void SetDisplayNameForCloudSaveFile(const std::string& fullFilePath, std::string_view newDisplayName);

    // --- Slot files -----------------------------------------------------------------------------

    // The data folder + "/savefiles/".
    static std::string SaveRoot();
    // A level's folder name must be one plain path segment; anything else is refused with a log
    // line, and every slot operation then answers empty or false.
    static bool IsPlainFolderName(std::string_view folderName);
    static std::string GetAutoSaveSlotForLevelName(std::string_view levelName);
    static std::string GetBudgetAutoSaveSlotForLevelName(std::string_view levelName);
    static std::string GetNextSaveFileNameForLevelName(std::string_view levelName);
    // Every file below the save root (created when missing), sorted by path.
    static std::vector<std::string> GetExistingCloudSaveFiles();
    // Some folder of the path below the save root is named like the level.
    static bool SaveFileNameBelongsToLevelName(std::string_view saveFileName, std::string_view levelName);
    static std::vector<std::string> ExistingSaveFilesForLevelName(std::string_view levelName);
    static bool HasAutoSaveFileForLevelName(std::string_view levelName);
    static bool HasBudgetAutoSaveFileForLevelName(std::string_view levelName);
    static void DeleteSaveFile(const std::string& fullPath);
    // Seconds since 1970 UTC of the last write; 0 for a missing file.
    static int64_t GetTimeStampForCloudSaveFile(const std::string& fullFilePath);
    static int32_t GetFileSizeForCloudSaveFile(const std::string& fullFilePath);
    // Removes what writes of earlier runs left when their process died mid-write: the temporary
    // files below the data folder whose process has ended.
    static void RemoveInterruptedWrites();

private:
    static std::string SlotPath(std::string_view levelName, std::string_view fileName);
    // Some listed file of the level holds the marker below the save root.
    static bool HasSlotMarkedFor(std::string_view levelName, std::string_view marker);
    // The part of a path below the save root; empty for a path outside it.
    static std::string_view BelowSaveRoot(std::string_view path, const std::string& root);
    // A slot file's whole text; empty for a missing, empty or oversized one.
    static std::string ReadSaveFile(const std::string& fullFilePath);

    // Moves an unreadable progress file aside; false when it cannot, and the record is then not written.
    bool MoveBadProgressFileAside(const std::filesystem::path& file);

    std::vector<ObjectSaveParameters> _importObjects;
    LoadState _loadState = LoadState::WaitingForSaves;
    bool loadedOnce_ = false;
    // An unreadable file could not be moved aside: this run keeps progress in memory only.
    bool writesBlocked_ = false;
};

}  // namespace vz::game
