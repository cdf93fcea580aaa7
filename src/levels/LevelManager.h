#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "progress/UserProgressContainer.h"

namespace vz::game {

// The built-in catalogue of the game's levels in campaign order, and every rule about it: worlds,
// prefixes and titles, the next level, what may be played, completion counts and rates, the secret
// world and the play modifiers a completed world allows. Progress is asked of the progress store each
// time, never cached. Lives for the whole run.
class LevelManager : public Singleton<LevelManager> {
public:
    using CompletionState = UserProgressContainer::CompletionState;

    // Tropical and Area51 were added after Other and Sandbox, so their values come later, but they
    // are campaign worlds; Area51 is the secret world.
    enum class LevelCategory : int32_t {
        Tutorial = 0,
        Alpine = 1,
        Desert = 2,
        Snow = 3,
        Ancient = 4,
        Funland = 5,
        Zen = 6,
        Other = 7,
        Sandbox = 8,
        Tropical = 9,
        Area51 = 10,
        Count = 11
    };

    // Where a level's content comes from. No catalogue entry is a workshop item or a placeholder,
    // but the rules honour both for levels handed in from elsewhere.
    enum class FileType : int32_t { Scene = 0, JSON = 1, WorkshopItem = 2, Placeholder = 3 };

    struct Level {
        std::string levelName;  // the key of everything per level, compared exactly
        LevelCategory levelCategory = LevelCategory::Tutorial;
        std::string displayName;  // English title, shown after the prefix
        std::string description;  // preview line: budget and vehicles
        FileType fileType = FileType::Scene;
        std::string author;  // shown only for workshop items

        Level() = default;
        Level(std::string levelName_, LevelCategory levelCategory_, std::string displayName_,
              std::string description_, FileType fileType_, std::string author_);
        bool operator==(const Level&) const = default;
    };

    static constexpr int kCatalogueSize = 125;

    LevelManager();
    // Keeps the catalogue object across scene loads.
    void Awake() override;

    // Lookup, always in catalogue order.
    const std::vector<Level>& GetLevels() const { return levels; }
    int GetLevelsCount() const { return static_cast<int>(levels.size()); }
    // Index of the first record of exactly that name, or -1.
    int IdForLevelName(std::string_view levelName) const;
    const Level* GetLevelByName(std::string_view levelName) const;
    const Level* LevelForId(int id) const;
    std::vector<const Level*> GetLevelsOfCategory(LevelCategory category) const;
    std::vector<std::string> GetLevelNamesForWorld(LevelCategory levelCategory) const;
    int GetLevelsCountForCategory(LevelCategory category) const;

    // The current level: none until the first load.
    const Level* CurrentActiveLevel() const { return currentActiveLevel ? &*currentActiveLevel : nullptr; }
    // Empty, with the error "Level null!", when there is no current level.
    std::string CurrentLevelName() const;
    std::optional<FileType> FileTypeForCurrentLevel() const;
    bool CurrentLevelIsOther() const;
    bool CurrentLevelIsSandbox() const;

    // Prefix and title.
    static int WorldNumberForCategory(LevelCategory category);
    // The fixed English header line of a world, line break included; empty for worlds without one.
    static std::string_view HeaderForCategory(LevelCategory category);
    // "<world number>-<1-based position in its world>", e.g. "2-13".
    std::string PrefixForLevel(const Level& level) const;
    std::string GetPrefixForLevel(const Level& level) const;
    // Header line, then (with includePrefix) prefix and ": ", then the title. Empty with the error
    // "Level null!" when there is no current level.
    std::string GetCurrentLevelDisplayString(bool includePrefix) const;

    // Campaign order.
    const Level* GetNextLevel() const;
    bool HasNextLevel() const { return GetNextLevel() != nullptr; }
    // The name of the entry after the current one, without the world rules; empty at the end.
    std::string GetNextLevelName() const;
    bool IsLevelPlayable(std::string_view levelName) const;
    bool IsLastPlayableLevel(std::string_view levelName) const;
    bool IsSecretWorldUnlocked() const;
    bool IsLevelCategoryUnlocked(LevelCategory /*category*/) const { return true; }
    bool IsSandboxUnlocked() const { return true; }
    // Every record but Other and Sandbox, tutorials included.
    std::vector<const Level*> GetPlaybleLevels() const;
    // The campaign records, secret world included.
    int PlaybleLevelsCount() const;
    // The campaign records; the secret world's only while it is unlocked.
    std::vector<const Level*> GetCampaignLevels() const;
    int PlaybleCampaignLevelsCount(bool includeSecretWorld) const;
    bool LevelNameBelongsToCampaign(std::string_view levelName) const;

    // Progress, through the progress store.
    bool HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const;
    void SetLevelCompleted(std::string_view levelName, CompletionState state);
    bool HasCompletedTutorial() const;
    void SetTutorialCompleted();
    int GetLevelsCompletedCountForCategory(LevelCategory category, CompletionState state) const;
    bool HasWorldBeenCompleted(LevelCategory category, CompletionState state) const;
    // Whole percent, halves to the even neighbour; 0 for a world without levels.
    int GetWorldCompletionRate(LevelCategory category, CompletionState state) const;
    int CompletedLevelsCount(CompletionState state, bool includeSecretWorld) const;
    // All levels of the seven regular worlds at `state` or better; tutorial and secret world aside.
    bool HasGameBeenCompleted(CompletionState state) const;
    // completed / count as a whole percent, halves to even; 0 when count is not positive.
    static int CompletionPercent(int completed, int count);

    // Modifier permissions for the current level; the tutorial never allows one.
    bool IsUnlimitedBudgetAllowOnCurrentLevel() const;
    bool IsUnlimitedMaterialsAllowOnCurrentLevel() const;
    bool IsUnbreakableAllowedOnCurrentLevel() const;
    // Clears god mode on a tutorial level, or when the current world is not completed unbroken.
    void CheckIfUnbrekableModeIsAllowedInCurrentLevel();

    // Moving the current level without loading anything.
    // The record at `id` becomes current (none when out of range).
    void LoadLevelById(int id);
    // The entry after the current one becomes current; at the end the error "buffer overrun, dork".
    void ProgressToNextLevel();

    // Entering levels. Each load clears the hand-over data first, makes the level current and
    // replaces the running scenes by the world scene at the end of the frame, so a caller hands data
    // over by setting it right after the call.
    static constexpr std::string_view kWorldScene = "AdditiveGameWorld";
    static constexpr std::string_view kLevelSelectScene = "LevelSelect";
    static constexpr std::string_view kMainMenuLevel = "Intro_001";
    static constexpr std::string_view kSandboxLevel = "Sandbox";
    static constexpr std::string_view kAudienceLevel = "kelvatwitch";
    // A name the catalogue does not hold logs "Level null!" and loads nothing; the current level
    // then stays as it was.
    void LoadLevelByName(std::string_view levelName);
    // The given record becomes current even when the catalogue does not hold it.
    void LoadLevelExplicit(const Level& levelToLoad);
    // The tutorial: with force its first level, else the first of its levels not completed at Normal,
    // and the main menu once all are.
    void LoadFirstLevel(bool force);
    void LoadMainMenu();
    void LoadSandbox();
    // The layout path survives into the new scene, for the creator to open.
    void LoadSandboxWithLayoutAtPath(std::string layoutPath);
    void LoadKelvaTwitchLevel();
    // The world map; the current level and the hand-over data stay.
    void LoadLevelSelectScene();

    // Hand-over data of a load, read by the world scene when it starts.
    void ClearSandboxLayoutLoadingInfo();
    void EnableGodMode() { m_godMode = true; }
    bool IsGodModeEnabled() const { return m_godMode; }
    void SetWorkshopPublishedFileID(uint64_t value) { m_workshopPublishedFileID = value; }
    uint64_t GetWorkshopPublishedFileID() const { return m_workshopPublishedFileID; }
    void SetWorkshopPublishedSaveFile(std::string encodedSaveFile) { m_workshopEncodedSaveFile = std::move(encodedSaveFile); }
    const std::string& GetWorkshopPublishedSaveFile() const { return m_workshopEncodedSaveFile; }
    void SetAutoLoadSolution(bool value) { m_autoLoadSolution = value; }
    bool IsSetToAutoLoadSolution() const { return m_autoLoadSolution; }
    const std::string& GetSandboxLayoutFilePath() const { return m_sandboxLayoutFilePath; }

    // Tutorial, Other, Sandbox and Count are outside the campaign; anything else is in it.
    static bool IsCampaignCategory(LevelCategory category);

    // Play modifiers set by the level-select screen before a load; kept across loads.
    bool unlimitedBudget = false;
    bool unlimitedMaterials = false;

private:
    static bool IsPlayableCategory(LevelCategory category);
    bool CountsInCampaign(const Level& level, bool includeSecretWorld) const;
    bool CurrentWorldAllows(CompletionState state) const;
    int CurrentIndex() const;
    static void LoadWorldScene();

    std::vector<Level> levels;
    std::optional<Level> currentActiveLevel;

    std::string m_sandboxLayoutFilePath;
    uint64_t m_workshopPublishedFileID = 0;
    std::string m_workshopEncodedSaveFile;
    bool m_godMode = false;
    bool m_autoLoadSolution = false;
};

}  // namespace vz::game
