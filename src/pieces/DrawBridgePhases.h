#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace vz {
class GameObject;
}  // namespace vz

namespace vz::game {

// The world controller's side of the draw-bridge exchange: for every hydraulic phase event of the
// run, the pistons it set moving and the split anchors it released. The pistons report when they
// are nearly through (the anchors are then armed to snap back) and when they are done (the event is
// told once its last piston is); an event whose time runs out first has its pistons forced off.
// Events are kept in the order they first started.
class DrawBridgePhases {
public:
    // Whether a phase event drives the element with that object id (the hydraulics controller's
    // exclusions, kept by the event run-time). Unset, every event drives everything.
    std::function<bool(GameObject* eventObject, int32_t segmentId)> eventDrivesSegment;

    // Forgets every event; the run start calls it.
    void Clear();

    // Broadcasts "DrawbridgeCompletedActivate", then, over the run objects in order, starts every
    // hydraulic piece and releases every split anchor the event drives, registering under the event
    // those that took part. Returns how many pistons the event's list holds.
    int32_t ActivatePhase(GameObject* eventObject, const std::vector<GameObject*>& runObjects);
    // A piston is within reach of its target: for each event it is registered under whose pistons
    // are all at least 90 % through, the event's split anchors are armed to snap and forgotten.
    void PistonNearlyDone(GameObject* piston);
    // A piston passed its target: it leaves every event; each event it leaves empty stops its split
    // anchors' search and is announced with "DrawbridgeCompletedPhase1".
    void PistonCompleted(GameObject* piston);
    // The event's time ran out first: its pistons that no other event holds are forced off, and its
    // split anchors stop their search.
    void PhaseEndedEarly(GameObject* eventObject);

    // Null for an event that never started in this run.
    const std::vector<Handle<GameObject>>* PistonsOf(const GameObject* eventObject) const;
    // Null until the event released a split anchor.
    const std::vector<Handle<GameObject>>* SplitAnchorsOf(const GameObject* eventObject) const;

    // An armed half is near enough when every piston of its event is this far through.
    static constexpr float kSnapCompletion = 0.9f;

private:
    struct Entry {
        Handle<GameObject> event;
        std::vector<Handle<GameObject>> pistons;
        bool hasSplitAnchors = false;
        std::vector<Handle<GameObject>> splitAnchors;
    };

    Entry* Find(const GameObject* eventObject);
    const Entry* Find(const GameObject* eventObject) const;
    bool Drives(GameObject* eventObject, int32_t segmentId) const;
    static bool Holds(const std::vector<Handle<GameObject>>& list, const GameObject* go);
    static void StopSnapping(Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace vz::game
