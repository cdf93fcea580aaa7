/*
 * Loads budget histograms and a ban list of user ids from JSON text and answers lookups on them.
 * Awake sets the cache paths and the service address that later steps use, and Start loads the
 * bundled histograms. Both downloads share one coroutine, which gives a successful reply to the
 * same parsing code as the local text and writes the cache only after that code has accepted it. A
 * text that is refused leaves the current lists as they were.
 */
#include "progress/StatsManager.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/Log.h"
#include "engine/math/Format.h"
#include "engine/net/HttpClient.h"
#include "engine/net/ServiceConfig.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileSystem.h"
#include "levels/LevelJsonReader.h"

namespace vz::game {
namespace {

using Json = StatsManager::Json;

// Outside text: parsed within the level reader's size and depth limits, never throwing.
std::optional<Json> ParseOutsideJson(std::string_view text, std::string_view what) {
    LevelJsonReader reader;
    std::optional<Json> root = reader.Parse(text);
    if (!root) Log::Error("{}: {}", what, reader.error());
    return root;
}

// A bin value: a number, or a string holding a decimal number; anything else counts as 0.
double BinValue(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        float parsed = 0.0f;
        // A string goes through float and keeps about seven significant digits, while a JSON
        // number is read as a double.
        if (Format::ParseFloat(value.get_ref<const std::string&>(), parsed)) return parsed;
    }
    return 0.0;
}

float ToFloat(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (!std::isfinite(v)) return 0.0f;
    // Clamped before the cast, because converting a double beyond the float range is undefined:
    // 1e40 becomes the largest float. NaN and infinity have already become 0.
    return static_cast<float>(v < -kMax ? -kMax : (v > kMax ? kMax : v));
}

// Toward zero, held inside the 32-bit range.
int32_t Truncate(double v) {
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    // The limits are compared as doubles before the cast, since casting an out-of-range value is
    // undefined. So 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647.
    if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

// The children of an array or object in order; nothing for any other value.
template <typename Fn>
void ForEachChild(const Json& node, Fn&& fn) {
    // The JSON library iterates over a number or string as if it were a container of one, so
    // without this test a scalar would be visited as its own child.
    if (!node.is_array() && !node.is_object()) return;
    for (const Json& child : node) fn(child);
}

// The text of a ban-list row's first value; none for a row without a plain first value.
std::optional<std::string> FirstValueText(const Json& row) {
    // The empty test has to come before begin() is dereferenced below.
    if ((!row.is_array() && !row.is_object()) || row.empty()) return std::nullopt;
    const Json& first = *row.begin();
    if (first.is_string()) return first.get<std::string>();
    // dump gives the JSON text, so the number 17 becomes "17" and can be compared with ids held as
    // strings.
    if (first.is_number() || first.is_boolean()) return first.dump();
    return std::nullopt;
}


}  // namespace

void StatsManager::Awake() {
    _stats.clear();
    banList.clear();
    cachedFilePath = std::string(AppPaths::kInternalFilesRoot) + "cached_stats_v2.json";
    cachedBanListFilePath = std::string(AppPaths::kInternalFilesRoot) + "cached_banlist.json";
    ServiceConfig config;
    config.Load(AppPaths::ResourceFolder() / "config.json", AppPaths::DataFolder() / "config.json");
    statisticsServiceUrl = config.Get(kServiceUrlSetting);
}

void StatsManager::Start() {
    DontDestroyOnLoad(gameObject());
    LoadCachedStats();
}

std::filesystem::path StatsManager::BundledStatsFile() {
    return AppPaths::ResourceFolder() / (std::string(kBundledStatsResource) + ".json");
}

void StatsManager::LoadCachedStats() {
    std::string text;
    const std::filesystem::path file = BundledStatsFile();
    if (FileSystem::IsFile(file)) {
        if (std::optional<std::string> read = FileSystem::ReadFile(file, LevelJsonReader::kMaxTextBytes + 1)) {
            text = std::move(*read);
            Log::Info("loading bundled stats");
        }
    }
    if (text.empty()) {
        Log::Warning("No json data found when loading cached stats");
        return;
    }
    LoadStatsContainersFromJsonString(text);
}

bool StatsManager::LoadStatsContainersFromJsonString(std::string_view jsonString) {
    if (jsonString.empty()) return false;
    std::optional<Json> root = ParseOutsideJson(jsonString, "Histogram text");
    if (!root) return false;
    if (!root->is_array()) {
        Log::Error("Histogram text is not an array; histograms kept");
        return false;
    }
    // Cleared only once the root is known to be an array. Pointers handed out by
    // GetStatsContainerForLevel are invalid from here on.
    _stats.clear();
    // The element order is the reverse of the enum's numbering: element 0 becomes BudgetBreak (2)
    // and element 1 BudgetNoBreak (1). An empty root array is accepted and leaves no histograms.
    if (root->size() > 0) ProcessList((*root)[0], StatsType::BudgetBreak);
    if (root->size() > 1) ProcessList((*root)[1], StatsType::BudgetNoBreak);
    return true;
}

void StatsManager::ProcessList(const Json& list, StatsType statsType) {
    ForEachChild(list, [&](const Json& entry) {
        if (!entry.is_object()) return;
        std::string levelName;
        // ordered_json keeps the keys in text order, and the result depends on it:
        // {"level":"A","budget":[]} makes a histogram named "A", while with "budget" first the
        // name is still empty when the histogram is stored.
        for (const auto& [key, value] : entry.items()) {
            if (key == "level") {
                // A level that is not a string is named by its JSON text, so 7 becomes "7".
                levelName = value.is_string() ? value.get<std::string>() : value.dump();
            } else if (key == "budget") {
                StatsContainer container;
                container.statsType = statsType;
                container.levelName = levelName;
                AddDataToStatsContainer(value, container);
                _stats.push_back(std::move(container));
            }
        }
    });
}

void StatsManager::AddDataToStatsContainer(const Json& j, StatsContainer& container) {
    ForEachChild(j, [&](const Json& bin) {
        // Starts as zeros and is appended even when the child is not an object, so there are as
        // many bins as children. {"bin_start":"100","bin_end":200,"amount":3.7} gives the range
        // 100 to 200 with a count of 3.
        StatsItem item;
        if (bin.is_object()) {
            for (const auto& [key, value] : bin.items()) {
                if (key == "bin_start") item.lowRange = ToFloat(BinValue(value));
                else if (key == "bin_end") item.highRange = ToFloat(BinValue(value));
                else if (key == "amount") item.count = Truncate(BinValue(value));
            }
        }
        container.items.push_back(item);
    });
}

// The result points into _stats, so a successful reload or UpdateStatsFromJSON invalidates it;
// look it up again instead of storing it.
const StatsContainer* StatsManager::GetStatsContainerForLevel(const LevelManager::Level* level,
                                                              StatsType statsType) const {
    if (!level || level->levelCategory == LevelManager::LevelCategory::Tutorial) return nullptr;
    for (const StatsContainer& c : _stats)
        if (c.levelName == level->levelName && c.statsType == statsType) return &c;
    return nullptr;
}

void StatsManager::UploadStatsForLevel(const std::string& /*levelName*/, int32_t /*budget*/, float /*maxStress*/,
                                       float /*footprint*/, const std::string& /*compressedSavefile*/,
                                       int32_t /*k*/) {
    StartCoroutine("UploadStats", WaitOneFrame());
}

Routine StatsManager::WaitOneFrame() { co_await Wait::NextFrame(); }

void StatsManager::DownloadLatestStats() { StartCoroutine("DownloadStats", DownloadRoutine(Download::Histograms)); }

void StatsManager::DownloadLatestBanList() { StartCoroutine("DownloadBanList", DownloadRoutine(Download::BanList)); }

// The selector is taken by value because the coroutine goes on after the call that started it has
// returned.
Routine StatsManager::DownloadRoutine(Download what) {
    const bool histograms = what == Download::Histograms;
    const char* name = histograms ? "Histogram download" : "Ban list download";
    if (statisticsServiceUrl.empty()) {
        Log::Warning("{}: no statistics server is set", name);
        co_return;
    }
    HttpRequest request = HttpRequest::Get(ServiceConfig::JoinUrl(statisticsServiceUrl, histograms ? kHistogramPath : kBanListPath));
    request.maxBodyBytes = kMaxReplyBytes;
    HttpClient client;
    HttpHandle handle = client.Send(std::move(request));
    // Suspends until the request is done. client and handle are locals of the coroutine frame, so
    // they last through the wait.
    co_await client.Await(handle);
    const HttpResponse& reply = handle.Result();
    if (!reply.IsSuccess()) {
        Log::Error("{} failed: {}", name, reply.error);
        co_return;
    }
    const std::string text = reply.Text();
    if (histograms) {
        // Loading comes first and decides the write, so the cache only receives text that parsed
        // as an array. The reply is stored as received, not rebuilt from _stats.
        if (LoadStatsContainersFromJsonString(text)) WriteCache(cachedFilePath, text);
        co_return;
    }
    // Checked before the cache is replaced, so a broken reply cannot overwrite a good list.
    if (!ApplyBanList(text)) {
        Log::Error("Ban list from server is unusable; list and cache kept");
        co_return;
    }
    Log::Info("Writing latest banlist from server");
    WriteCache(cachedBanListFilePath, text);
}

bool StatsManager::WriteCache(const std::string& path, std::string_view text) {
    const std::filesystem::path file = AppPaths::Resolve(path);
    // The parent folder is created first, as a file cannot be written into a missing one. A false
    // result does not undo the load: the new data stays in memory.
    if (file.empty() || !FileSystem::CreateFolder(file.parent_path())) return false;
    return FileSystem::WriteFileAtomic(file, text);
}

void StatsManager::LoadCachedBanList() {
    const std::filesystem::path file = AppPaths::Resolve(cachedBanListFilePath);
    // Before the first successful ban list download there may be no file, so its absence returns
    // without a log line and banList is kept.
    if (file.empty() || !FileSystem::IsFile(file)) return;
    if (std::optional<std::string> text = FileSystem::ReadFile(file, kMaxReplyBytes)) PopulateBanListFromJsonString(*text);
}

void StatsManager::PopulateBanListFromJsonString(std::string_view jsonString) { ApplyBanList(jsonString); }

bool StatsManager::ApplyBanList(std::string_view jsonString) {
    if (jsonString.empty()) return false;
    std::optional<Json> root = ParseOutsideJson(jsonString, "Ban list");
    if (!root) return false;
    if (!root->is_array() && !root->is_object()) {
        Log::Error("Ban list is neither an array nor an object; list kept");
        return false;
    }
    // An empty root counts as a usable list without bans, so a download that delivers one is
    // cached too.
    if (root->empty()) {
        banList.clear();
        return true;
    }
    // The rows sit one level down, and later root elements are ignored. For [[[17,"x"],["ab"]]]
    // the rows are [17,"x"] and ["ab"], and banList becomes "17" and "ab".
    const Json& rows = *root->begin();
    if (!rows.is_array() && !rows.is_object()) {
        Log::Error("Ban list's first element holds no rows; list kept");
        return false;
    }
    // Comes after the last check that can refuse the text, which is what lets the callers keep the
    // old list on a false result.
    banList.clear();
    ForEachChild(rows, [&](const Json& row) {
        // A row that is empty or starts with null, an array or an object is skipped without
        // failing the rest; duplicate ids are kept.
        if (std::optional<std::string> id = FirstValueText(row)) banList.push_back(std::move(*id));
    });
    return true;
}

bool StatsManager::IsUserIDBanned(std::string_view userId) const {
    // The whole id must match, case included.
    for (const std::string& id : banList)
        if (id == userId) return true;
    return false;
}

// Lookups return nullptr afterwards until a histogram text is loaded again.
void StatsManager::UpdateStatsFromJSON(std::string_view /*jsonString*/) { _stats.clear(); }

}  // namespace vz::game
