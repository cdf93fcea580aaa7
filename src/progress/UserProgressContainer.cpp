/*
 * Keeps the progress record in memory and converts it to and from JSON. Lookups scan small vectors
 * by exact name and level queries rest on the first matching entry. Reading builds a separate
 * record and hands it out after every member has been accepted, so a caller never sees a partial
 * one.
 */
#include "progress/UserProgressContainer.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace vz::game {

const UserProgressContainer::LevelInfo* UserProgressContainer::FirstEntry(std::string_view levelName) const {
    for (const LevelInfo& info : levels)
        if (info.levelName == levelName) return &info;
    return nullptr;
}

// The loop goes on after a match so that duplicate entries are raised as well. With UnderBudget
// (2) stored, a call with Normal (1) leaves 2, while UnderBudgetNoBreak (3) replaces it.
void UserProgressContainer::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    bool found = false;
    for (LevelInfo& info : levels) {
        if (info.levelName != levelName) continue;
        found = true;
        if (info.completed < state) info.completed = state;
    }
    if (!found) levels.push_back({std::string(levelName), state});
}

// The ordered values do the work: a stored 3 satisfies a request for 1, 2 or 3, and an unknown
// level answers false.
bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed >= state;
}

bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && static_cast<int32_t>(info->completed) > 0;
}

// A level finished without breaks holds 3 and answers false here. Use HasLevelBeenCompleted with
// UnderBudget to ask for "at least under budget".
bool UserProgressContainer::HasLevelBeenCompletedUnderBudget(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed == CompletionState::UnderBudget;
}

bool UserProgressContainer::HasLevelBeenCompletedUnderBudgetWithoutBreaks(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed == CompletionState::UnderBudgetNoBreak;
}

bool UserProgressContainer::HasUnlockableBeenUnlocked(std::string_view unlockName) const {
    for (const UnlockInfo& unlock : unlocks)
        if (unlock.unlockableName == unlockName) return true;
    return false;
}

void UserProgressContainer::SetUnlockableUnlocked(std::string_view unlockName) {
    // The check keeps the list free of duplicates when a level records the same title on every
    // load.
    if (!HasUnlockableBeenUnlocked(unlockName)) unlocks.push_back({std::string(unlockName)});
}

// The ordered JSON type writes members in the order they are added, so equal records give equal
// text. The names used here must match those in LoadFromJSON, because a member not found there
// silently keeps its default.
std::string UserProgressContainer::GETJsonRepresentation() const {
    using Json = nlohmann::ordered_json;
    Json levelsJson = Json::array();
    for (const LevelInfo& info : levels)
        levelsJson.push_back(Json{{"levelName", info.levelName}, {"completed", static_cast<int32_t>(info.completed)}});
    Json unlocksJson = Json::array();
    for (const UnlockInfo& unlock : unlocks) unlocksJson.push_back(Json{{"unlockableName", unlock.unlockableName}});
    Json root = Json::object();
    root["hasPlayedBefore"] = hasPlayedBefore;
    root["hasPlayedSandboxBefore"] = hasPlayedSandboxBefore;
    root["currentWorldIndex"] = currentWorldIndex;
    root["levels"] = std::move(levelsJson);
    root["unlocks"] = std::move(unlocksJson);
    root["lastVersionRated"] = lastVersionRated;
    root["winsCount"] = winsCount;
    // A name that is not UTF-8 must not make the write fail: its bad bytes become U+FFFD.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

using Json = nlohmann::ordered_json;

// Each reader leaves the field alone when the member is absent and reports a member of the wrong kind.
bool ReadBool(const Json& object, const char* name, bool& field) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    field = it->get<bool>();
    return true;
}

bool ReadInt(const Json& object, const char* name, int32_t& field) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    // Must come before the signed read: an unsigned 18446744073709551615 would turn into -1 as
    // int64_t and pass the range check below.
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;
    int64_t value = it->get<int64_t>();
    // Out-of-range numbers are refused rather than cut down, so -3000000000 makes the whole record
    // unreadable instead of wrapping to another value.
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    field = static_cast<int32_t>(value);
    return true;
}

bool ReadString(const Json& object, const char* name, std::string& field) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    field = it->get<std::string>();
    return true;
}

// An array of objects, each read by `read`; absent leaves the list empty.
template <typename T, typename Read>
bool ReadList(const Json& object, const char* name, std::vector<T>& list, Read read) {
    auto it = object.find(name);
    if (it == object.end()) return true;
    if (!it->is_array()) return false;
    for (const Json& element : *it) {
        if (!element.is_object()) return false;
        T value;
        // Entries read before a failure stay in the list, so a caller must discard the list when
        // this returns false.
        if (!read(element, value)) return false;
        list.push_back(std::move(value));
    }
    return true;
}

}  // namespace

std::optional<UserProgressContainer> UserProgressContainer::LoadFromJSON(std::string_view jsonString) {
    // With exceptions turned off, bad text, including empty text, gives a discarded value that has
    // to be tested before any other use.
    Json root = Json::parse(jsonString, nullptr, false);
    if (root.is_discarded()) {
        Log::Error("Progress record is not valid JSON");
        return std::nullopt;
    }
    if (!root.is_object()) {
        Log::Error("Progress record is not a JSON object");
        return std::nullopt;
    }
    UserProgressContainer record;
    // The chain stops at the first member of the wrong kind. What was read until then sits in the
    // local record and is dropped with it.
    bool ok = ReadBool(root, "hasPlayedBefore", record.hasPlayedBefore) &&
              ReadBool(root, "hasPlayedSandboxBefore", record.hasPlayedSandboxBefore) &&
              ReadInt(root, "currentWorldIndex", record.currentWorldIndex) &&
              ReadList(root, "levels", record.levels,
                       [](const Json& e, LevelInfo& info) {
                           // An entry without "completed" keeps this 0, which counts as not
                           // completed.
                           int32_t completed = 0;
                           bool read = ReadString(e, "levelName", info.levelName) && ReadInt(e, "completed", completed);
                           info.completed = static_cast<CompletionState>(completed);
                           return read;
                       }) &&
              ReadList(root, "unlocks", record.unlocks,
                       [](const Json& e, UnlockInfo& unlock) { return ReadString(e, "unlockableName", unlock.unlockableName); }) &&
              ReadInt(root, "lastVersionRated", record.lastVersionRated) &&
              ReadInt(root, "winsCount", record.winsCount);
    if (!ok) {
        Log::Error("Progress record has a member of the wrong kind");
        return std::nullopt;
    }
    return record;
}

}  // namespace vz::game
