#include "progress/UserProgressContainer.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "levels/LevelJsonReader.h"

namespace vz::game {

const UserProgressContainer::LevelInfo* UserProgressContainer::FirstEntry(std::string_view levelName) const {
    for (const LevelInfo& info : levels)
        if (info.levelName == levelName) return &info;
    return nullptr;
}

void UserProgressContainer::SetLevelCompleted(std::string_view levelName, CompletionState state) {
    bool found = false;
    for (LevelInfo& info : levels) {
        if (info.levelName != levelName) continue;
        found = true;
        if (info.completed < state) info.completed = state;
    }
    if (!found) levels.push_back({std::string(levelName), state});
}

bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName, CompletionState state) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && info->completed >= state;
}

bool UserProgressContainer::HasLevelBeenCompleted(std::string_view levelName) const {
    const LevelInfo* info = FirstEntry(levelName);
    return info && static_cast<int32_t>(info->completed) > 0;
}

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
    if (!HasUnlockableBeenUnlocked(unlockName)) unlocks.push_back({std::string(unlockName)});
}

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

std::optional<UserProgressContainer> UserProgressContainer::LoadFromJSON(std::string_view jsonString) {
    using Json = LevelJsonReader::Json;
    LevelJsonReader reader;
    std::optional<Json> root = reader.Parse(jsonString);
    if (!root) {
        Log::Error("Progress record is not valid JSON");
        return std::nullopt;
    }
    if (!root->is_object()) {
        Log::Error("Progress record is not a JSON object");
        return std::nullopt;
    }
    UserProgressContainer record;
    auto readText = [&reader](const Json& object, std::string_view key, std::string& field) {
        std::optional<std::string> text;
        reader.Text(object, key, text);
        if (text) field = std::move(*text);
    };
    reader.Bool(*root, "hasPlayedBefore", record.hasPlayedBefore, record.hasPlayedBefore);
    reader.Bool(*root, "hasPlayedSandboxBefore", record.hasPlayedSandboxBefore, record.hasPlayedSandboxBefore);
    reader.Int(*root, "currentWorldIndex", record.currentWorldIndex, record.currentWorldIndex);
    reader.Records(*root, "levels", record.levels, [&](const Json& e, LevelInfo& info) {
        readText(e, "levelName", info.levelName);
        reader.Enum(e, "completed", info.completed, info.completed);
    });
    reader.Records(*root, "unlocks", record.unlocks,
                   [&](const Json& e, UnlockInfo& unlock) { readText(e, "unlockableName", unlock.unlockableName); });
    reader.Int(*root, "lastVersionRated", record.lastVersionRated, record.lastVersionRated);
    reader.Int(*root, "winsCount", record.winsCount, record.winsCount);
    if (!reader.ok()) {
        Log::Error("Progress record has a member of the wrong kind: {}", reader.error());
        return std::nullopt;
    }
    return record;
}

}  // namespace vz::game
