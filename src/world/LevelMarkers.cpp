/*
 * Places hidden number labels for a level's vehicle events, goal flags and ship events. The
 * vehicle pass comes first because it collects each target's letters and whether its checkpoints
 * are ordered; the flag pass then looks these up by target id. Vehicles and flags keep a pointer
 * to their own marker, while ship markers are held only by the label collection.
 */
#include "world/LevelMarkers.h"

#include <map>
#include <set>
#include <string>

#include "creator/CreatorUIGameSpaceUI.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"
#include "levels/NodeEventManager.h"
#include "levels/NumberItemFlag.h"

namespace vz::game {
namespace {

// The last descendant named "Locator", inactive ones included, depth first.
Transform* LastLocator(Transform* t) {
    // A later sibling replaces an earlier find, and a match below a child replaces the child
    // itself: with a Locator holding another Locator, the inner one wins.
    Transform* last = nullptr;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == "Locator") last = child;
        if (Transform* below = LastLocator(child)) last = below;
    }
    return last;
}

// Over the locator raised a little, at z 0; fallback when the object has none.
Vector3 LocatorPosition(GameObject* craft, Vector3 fallback) {
    if (!craft) return fallback;
    Transform* locator = LastLocator(craft->transform());
    if (!locator) return fallback;
    Vector3 p = locator->position();
    return {p.x, p.y + LevelMarkers::kLocatorRaise, 0.0f};
}

// The marker's depth is fixed here, so only x and y of the given position count.
GameObject* HiddenMarker(CreatorUIGameSpaceUI& labels, const std::string& text, Vector3 p) {
    GameObject* marker = labels.AddNumberedItemAtPosition(text, {p.x, p.y, LevelMarkers::kMarkerDepth});
    marker->SetActive(false);
    return marker;
}

// No level object gives an empty list, so callers loop over nothing.
std::vector<ColoredFlagTarget*> FlagsOf(GameObject* levelObject) {
    if (!levelObject) return {};
    return levelObject->GetComponentsInChildren<ColoredFlagTarget>(true);
}

bool IsCheckpoint(const ColoredFlagTarget* flag) { return flag->flagType == ColoredFlagTarget::FlagType::Checkpoint; }

}  // namespace

// Counts the target's checkpoints passed before the match. With ids 5, 9 and 12 in found order, id
// 9 gives 1 and an unknown id gives 3. Flags of other targets and plain goals do not advance the
// count, and of duplicate ids the first one's place is returned.
int LevelMarkers::CheckpointIdForTargetId(GameObject* levelObject, int checkpointId, int targetId) {
    int place = 0;
    for (ColoredFlagTarget* flag : FlagsOf(levelObject)) {
        if (!IsCheckpoint(flag) || flag->targetId != targetId) continue;
        if (flag->checkpointId == checkpointId) return place;
        ++place;
    }
    return place;
}

bool LevelMarkers::Place(GameObject* levelObject, const NodeEventManager& events, CreatorUIGameSpaceUI& labels) {
    labels.Clear();
    std::map<int, std::string> targetFlags;
    std::set<int> orderedTargets;
    for (GameObject* eventObject : events.GetAllVehiclesInQueue()) {
        auto* vehicle = eventObject->GetComponentInChildren<EventVehicleScript>(true);
        // An event without the vehicle script gets no label and adds no letters for its target.
        if (!vehicle) continue;
        std::string text = events.GetEventFlagString(eventObject);
        // Of two events with one target the first keeps its letters.
        targetFlags.emplace(vehicle->targetId, text);
        // Unlike the letters, this is not first come, first served: one ordered event is enough to
        // mark a target that several events share.
        if (vehicle->orderCheckpoints) orderedTargets.insert(vehicle->targetId);
        // Without a vehicle object the label stands at the event itself.
        GameObject* craft = vehicle->GetVehicleObject();
        Vector3 at = craft ? LocatorPosition(craft, {}) : eventObject->transform()->position();
        vehicle->numberIndicator = HiddenMarker(labels, text, at);
    }

    bool hasCheckpoints = false;
    for (ColoredFlagTarget* flag : FlagsOf(levelObject)) {
        auto entry = targetFlags.find(flag->targetId);
        // A flag whose target no vehicle event serves is logged and left without a marker, and it
        // does not count towards the returned value either.
        if (entry == targetFlags.end()) {
            Log::Error("Couldn't find targetFlagMap for targetId {}", flag->targetId);
            continue;
        }
        std::string text = entry->second;
        if (IsCheckpoint(flag)) {
            // The place is 0-based and the label 1-based: the second checkpoint of a target
            // lettered "A" reads "A.2", or "A.2#" when the order matters.
            text += "." + std::to_string(CheckpointIdForTargetId(levelObject, flag->checkpointId, flag->targetId) + 1);
            if (orderedTargets.contains(flag->targetId)) text += "#";
            hasCheckpoints = true;
        }
        Vector3 p = flag->transform()->position();
        // The depth is added to the flag's own z here, so a flag at z 2 gets its label at -9.
        GameObject* marker = labels.AddNumberedItemAtPosition(text, {p.x, p.y + kFlagRaise, p.z + kMarkerDepth});
        if (auto* badge = marker->GetComponent<NumberItemFlag>()) badge->SetColorScheme(true);
        marker->SetActive(false);
        flag->numberIndicator = marker;
    }

    for (GameObject* eventObject : events.GetAllShipsInQueue()) {
        auto* ship = eventObject->GetComponentInChildren<EventShip>(true);
        // A ship event without a ship script, ship object or locator is labelled at the event's
        // own position.
        Vector3 at = LocatorPosition(ship ? ship->GetShipObject() : nullptr, eventObject->transform()->position());
        HiddenMarker(labels, events.GetEventFlagString(eventObject), at);
    }
    return hasCheckpoints;
}

}  // namespace vz::game
