#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "engine/time/Routine.h"
#include "levels/LevelManager.h"
#include "progress/StatsContainer.h"

namespace vz::game {

// The one statistics manager: a budget histogram per level and kind, read from the bundled text
// resource "testhistograms" when the manager starts and kept for the whole run. It also carries a
// download of fresh histograms and of a ban list of user ids from the statistics server (the host is
// the service setting "statisticsServiceUrl"), each with a cache file, and the upload entry for a
// run's results, which sends nothing. Nothing in the game starts either download.
//
// Histogram text: a JSON array; element 0 holds the level entries of bridges that broke, element 1
// those of bridges that held. A level entry is an object whose keys are walked in order: "level"
// names the level, each "budget" (an array of bins) makes one histogram under the last name seen.
// A bin holds "bin_start", "bin_end" and "amount", each a number or a string holding one.
class StatsManager : public Singleton<StatsManager> {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::string_view kBundledStatsResource = "testhistograms";
    static constexpr std::string_view kServiceUrlSetting = "statisticsServiceUrl";
    static constexpr std::string_view kHistogramPath = "/public/game/stats/read/for/histogram/sidebyside";
    static constexpr std::string_view kBanListPath = "/public/game/leaderboards/banned_list";
    // A longer reply is refused whole: nothing is loaded or cached from it.
    static constexpr std::size_t kMaxReplyBytes = 4u * 1024u * 1024u;

    // Makes the lists, sets the cache paths and reads the statistics host from the service settings.
    void Awake() override;
    // Survives scene loads from now on and loads the bundled histograms.
    void Start() override;

    // The bundled resource "testhistograms"; a missing or empty one leaves no histograms (logged).
    void LoadCachedStats();
    // Replaces the histograms by those of a histogram text. False, changing nothing, for an empty
    // text, a text that is not JSON and a root that is not an array (logged); a root array shorter
    // than two elements loads what it holds.
    bool LoadStatsContainersFromJsonString(std::string_view jsonString);
    // Appends a histogram per "budget" key of every level entry of one root element.
    void ProcessList(const Json& list, StatsType statsType);
    // Appends one bin per child of a "budget" value; unreadable values count as 0.
    static void AddDataToStatsContainer(const Json& j, StatsContainer& container);
    // None for no level and for tutorial levels; else the first histogram of exactly that level name
    // and kind, or none.
    const StatsContainer* GetStatsContainerForLevel(const LevelManager::Level* level, StatsType statsType) const;

    // Takes a run's results (level, money spent, highest stress in percent, footprint, bridge save
    // string, check value); it waits one frame and sends or stores nothing.
    void UploadStatsForLevel(const std::string& levelName, int32_t budget, float maxStress, float footprint,
                             const std::string& compressedSavefile, int32_t k);

    // Fetches the histograms; a good reply replaces them and is written to the cache. An error, an
    // oversized or unusable reply changes and writes nothing. No host set: logged, no request.
    void DownloadLatestStats();
    // Fetches the ban list; a usable reply replaces the list and is written to its cache.
    void DownloadLatestBanList();
    // Applies the ban-list cache file when it exists.
    void LoadCachedBanList();
    // Replaces the ban list by the first value of each child of the root's first element. An empty
    // text, a text that is not JSON, a root that is no array or object, or a first element that is
    // neither, changes nothing; an empty root empties the list.
    void PopulateBanListFromJsonString(std::string_view jsonString);
    bool IsUserIDBanned(std::string_view userId) const;
    // Empties the histograms; the text is not read.
    void UpdateStatsFromJSON(std::string_view jsonString);

    const std::vector<StatsContainer>& Stats() const { return _stats; }
    // The resource file behind "testhistograms" in the resource folder.
    static std::filesystem::path BundledStatsFile();

    std::string cachedFilePath;
    std::string cachedBanListFilePath;
    std::vector<std::string> banList;
    // Base address of the statistics server ("https://host" or with a path prefix); a bare host is
    // taken as https. Empty: the downloads do nothing.
    std::string statisticsServiceUrl;

private:
    enum class Download { Histograms, BanList };

    Routine DownloadRoutine(Download what);
    Routine WaitOneFrame();
    // True when the text was a usable ban list and replaced banList.
    bool ApplyBanList(std::string_view jsonString);
    static bool WriteCache(const std::string& path, std::string_view text);

    std::vector<StatsContainer> _stats;
};

}  // namespace vz::game
