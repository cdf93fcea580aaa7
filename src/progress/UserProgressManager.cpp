#include "progress/UserProgressManager.h"

#include "engine/Log.h"
#include "progress/LenientJson.h"

namespace vz::game {

void UserProgressManager::Awake() { DontDestroyOnLoad(gameObject()); }

std::vector<UserProgressManager::ObjectSaveParameters>& UserProgressManager::LoadLevelProgressFromJSONString(
    std::string_view json) {
    _importObjects.clear();
    if (!json.empty()) ParseJSON(LenientJson::Parse(json));
    return _importObjects;
}

void UserProgressManager::ParseJSON(const LenientJson& root) {
    if (!root.isObject()) {
        Log::Warning("Bridge save is not a JSON object; no elements read");
        return;
    }
    for (const auto& [name, value] : root.members())
        if (name == "Objects") ParseJSONObjects(value);
}

void UserProgressManager::ParseJSONObjects(const LenientJson& objects) {
    for (const LenientJson& element : objects.elements()) {
        if (!element.isObject()) {
            Log::Warning("Bridge save element is not an object; skipped");
            continue;
        }
        ParseJSONObject(element);
    }
}

void UserProgressManager::ParseJSONObject(const LenientJson& element) {
    ObjectSaveParameters record;
    for (const auto& [name, value] : element.members()) {
        if (name == "type") record.objectType = value.AsInt();
        else if (name == "x") record.origin.x = value.AsFloat();
        else if (name == "y") record.origin.y = value.AsFloat();
        else if (name == "id") record.id = value.AsInt();
        else if (name == "anchorAID") record.anchorAID = value.AsInt();
        else if (name == "anchorBID") record.anchorBID = value.AsInt();
        else if (name == "parentid") record.parentID = value.AsInt();
        else if (name == "splitAID") record.splitAID = value.AsInt();
        else if (name == "splitBID") record.splitBID = value.AsInt();
        else if (name == "rate") record.rate = value.AsFloat();
        else if (name == "splitForDrawBridge") {
            if (value.AsInt() > 0) record.splitForDrawBridge = true;
        } else if (name == "isKinematic") record.isKinematic = value.AsBool();
    }
    _importObjects.push_back(record);
}

}  // namespace vz::game
