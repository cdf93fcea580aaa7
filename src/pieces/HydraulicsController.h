#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// Which hydraulic pieces and split anchors each hydraulic phase leaves alone. A pair (group, id)
// says that the phase events of that event group do not drive the element with that object id; no
// pair means they do. Pairs are keyed by the group number the event has at the time of the call, so
// an event moved to another group takes that group's exclusions. A plain object: the event-group
// run-time owns one and replaces it on every bridge load.
class HydraulicsController {
public:
    struct Pair {
        int32_t eventGroup = 0;
        int32_t segmentId = 0;
        bool operator==(const Pair&) const = default;
    };

    // In the order the exclusions were made (or read); the save text keeps that order.
    std::vector<Pair> pairs;

    // The event object's group through its HydraulicPhaseEvent; an object without one (or none at
    // all) is driven by nothing in this list, so it drives everything and edits on it do nothing.
    bool DoesEventObjectActivateSegmentId(const GameObject* eventObject, int32_t segmentId) const;
    // Appends (group, id) unless that pair exists already.
    void AddExcludedSegmentIdForEventObject(int32_t segmentId, const GameObject* eventObject);
    // Removes one matching pair, the last one when a loaded text held duplicates.
    void RemoveExcludedSegmentIdForEventObject(int32_t segmentId, const GameObject* eventObject);

    bool DoesGroupActivateSegmentId(int32_t eventGroup, int32_t segmentId) const;
    void AddExcludedSegmentIdForGroup(int32_t segmentId, int32_t eventGroup);
    void RemoveExcludedSegmentIdForGroup(int32_t segmentId, int32_t eventGroup);

    void Reset() { pairs.clear(); }
    bool DoesNeedSaving() const { return !pairs.empty(); }

    // Compact JSON, members in declaration order: {"pairs":[{"eventGroup":2,"segmentId":17}]}.
    std::string GetJSONSerializedString() const;
    // A new controller read from such a text. Unknown members are ignored and a text without
    // "pairs" gives an empty controller; a text that is not that JSON, or whose pairs hold anything
    // but 32-bit integers, gives an empty controller with a log line.
    static HydraulicsController LoadFromJSONString(std::string_view jsonString);

    // --- The "hc" member of the bridge save ---------------------------------------------------------

    static constexpr std::string_view kSaveKey = "hc";

    // The member's value as the bridge save writes it: the controller text between `["` and `"]`,
    // unescaped. The save is then no longer strict JSON; the lenient save reader reads it back.
    static std::string WrapForBridgeSave(std::string_view controllerText);
    // The value printed back, without its two wrapping characters at each end; empty (logged) when
    // the print is too short to carry them.
    static std::string UnwrapFromBridgeSave(std::string_view printedValue);
    // The controller text of a bridge save JSON read with the lenient save reader: empty when the
    // save has no "hc" member, and empty with a log line when the member is not the one-string array
    // the writer makes.
    static std::string ControllerTextFromBridgeSave(std::string_view saveJson);

private:
    static std::optional<int32_t> GroupOf(const GameObject* eventObject);
};

}  // namespace vz::game
