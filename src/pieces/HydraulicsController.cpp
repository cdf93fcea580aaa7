/*
 * Keeps a list of (event group, element id) exclusions and answers whether an event drives an
 * element; a pair missing from the list means it does. The event-object methods find the group
 * through GroupOf and hand over to the group-keyed ones, which do the searching and editing. For
 * saving, the list is printed as JSON text and wrapped for the bridge save. Loading takes the
 * reverse path: ControllerTextFromBridgeSave yields the text and LoadFromJSONString turns it into
 * a new controller.
 */
#include "pieces/HydraulicsController.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "pieces/HydraulicPhaseEvent.h"
#include "progress/LenientJson.h"

namespace vz::game {
namespace {

constexpr std::string_view kOpen = "[\"";
constexpr std::string_view kClose = "\"]";

// A member absent from a pair reads as 0, as the serialiser's defaults would give it; one present
// with anything but a 32-bit integer makes the whole text unreadable.
bool ReadInt(const nlohmann::json& element, const char* name, int32_t& out) {
    auto it = element.find(name);
    // Returning without touching out leaves the caller's value in place, which is the 0 of a fresh
    // Pair.
    if (it == element.end()) return true;
    if (!it->is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned, so 3000000000 is refused here instead
    // of wrapping to a negative number; negative values take the signed branch below.
    if (it->is_number_unsigned()) {
        const uint64_t v = it->get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(v);
        return true;
    }
    const int64_t v = it->get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

std::optional<int32_t> HydraulicsController::GroupOf(const GameObject* eventObject) {
    if (!eventObject) return std::nullopt;
    const auto* phase = eventObject->GetComponent<HydraulicPhaseEvent>();
    if (!phase) return std::nullopt;
    return phase->PhaseEventGroup();
}

bool HydraulicsController::DoesEventObjectActivateSegmentId(const GameObject* eventObject, int32_t segmentId) const {
    std::optional<int32_t> group = GroupOf(eventObject);
    // No group short-circuits to true, and the group is dereferenced only when there is one.
    return !group || DoesGroupActivateSegmentId(*group, segmentId);
}

void HydraulicsController::AddExcludedSegmentIdForEventObject(int32_t segmentId, const GameObject* eventObject) {
    if (std::optional<int32_t> group = GroupOf(eventObject)) AddExcludedSegmentIdForGroup(segmentId, *group);
}

void HydraulicsController::RemoveExcludedSegmentIdForEventObject(int32_t segmentId, const GameObject* eventObject) {
    if (std::optional<int32_t> group = GroupOf(eventObject)) RemoveExcludedSegmentIdForGroup(segmentId, *group);
}

bool HydraulicsController::DoesGroupActivateSegmentId(int32_t eventGroup, int32_t segmentId) const {
    return std::find(pairs.begin(), pairs.end(), Pair{eventGroup, segmentId}) == pairs.end();
}

void HydraulicsController::AddExcludedSegmentIdForGroup(int32_t segmentId, int32_t eventGroup) {
    // The test keeps edits from making duplicates; pairs read from a text are not tested this way.
    if (DoesGroupActivateSegmentId(eventGroup, segmentId)) pairs.push_back(Pair{eventGroup, segmentId});
}

void HydraulicsController::RemoveExcludedSegmentIdForGroup(int32_t segmentId, int32_t eventGroup) {
    auto it = std::find(pairs.rbegin(), pairs.rend(), Pair{eventGroup, segmentId});
    // erase needs a forward iterator, and a reverse iterator's base() lies one past its element.
    // For a match at index 1, it.base() is index 2, while std::next(it).base() is index 1, the
    // match itself.
    if (it != pairs.rend()) pairs.erase(std::next(it).base());
}

std::string HydraulicsController::GetJSONSerializedString() const {
    std::string out = "{\"pairs\":[";
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0) out += ',';
        // Both values are integers, so nothing needs escaping; an empty list prints as
        // {"pairs":[]}.
        out += "{\"eventGroup\":" + std::to_string(pairs[i].eventGroup) +
               ",\"segmentId\":" + std::to_string(pairs[i].segmentId) + "}";
    }
    out += "]}";
    return out;
}

HydraulicsController HydraulicsController::LoadFromJSONString(std::string_view jsonString) {
    HydraulicsController controller;
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
    const nlohmann::json root = nlohmann::json::parse(jsonString.begin(), jsonString.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("Hydraulics controller text is not a JSON object; no exclusions loaded");
        return controller;
    }
    auto list = root.find("pairs");
    if (list == root.end() || list->is_null()) return controller;
    if (!list->is_array()) {
        Log::Warning("Hydraulics controller \"pairs\" is not an array; no exclusions loaded");
        return controller;
    }
    // Loading is all or nothing: one malformed element drops the pairs already read, so a
    // half-read list is never returned.
    for (const nlohmann::json& element : *list) {
        Pair pair;
        if (!element.is_object() || !ReadInt(element, "eventGroup", pair.eventGroup) ||
            !ReadInt(element, "segmentId", pair.segmentId)) {
            // The size is still the count of good pairs here, hence the zero-based position of the
            // bad one; clearing first would log 0 each time.
            Log::Warning("Hydraulics controller pair {} is malformed; no exclusions loaded", controller.pairs.size());
            controller.pairs.clear();
            return controller;
        }
        controller.pairs.push_back(pair);
    }
    return controller;
}

std::string HydraulicsController::WrapForBridgeSave(std::string_view controllerText) {
    std::string out;
    out.reserve(controllerText.size() + kOpen.size() + kClose.size());
    out += kOpen;
    out += controllerText;
    out += kClose;
    return out;
}

std::string HydraulicsController::UnwrapFromBridgeSave(std::string_view printedValue) {
    const size_t wrapping = kOpen.size() + kClose.size();
    // Guards the unsigned subtraction below, which would wrap for fewer than four characters.
    // Exactly four, the bare wrapping, gives an empty text without a warning.
    if (printedValue.size() < wrapping) {
        Log::Warning("Bridge save \"hc\" of {} characters is too short to hold a controller text", printedValue.size());
        return {};
    }
    return std::string(printedValue.substr(kOpen.size(), printedValue.size() - wrapping));
}

std::string HydraulicsController::ControllerTextFromBridgeSave(std::string_view saveJson) {
    if (saveJson.empty()) return {};
    const LenientJson root = LenientJson::Parse(saveJson);
    const LenientJson* member = root.Find(kSaveKey);
    if (!member) return {};
    // The writer makes exactly one string element; its compact print is that string between the
    // two wrappings, which are then dropped again.
    if (member->kind() != LenientJson::Kind::Array || member->elements().size() != 1 ||
        member->elements().front().kind() != LenientJson::Kind::String) {
        Log::Warning("Bridge save \"hc\" is not a one-string array; no exclusions loaded");
        return {};
    }
    return UnwrapFromBridgeSave(WrapForBridgeSave(member->elements().front().AsString()));
}

}  // namespace vz::game
