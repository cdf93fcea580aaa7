#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/scene/GameObject.h"
#include "levels/NodeSystem.h"
#include "pieces/HydraulicsController.h"

namespace vz::game {

class ColoredFlagTarget;
class EventRetrigger;
class EventScript;

// The run-time of a level's event graph: it collects the level's events, starts the start group when
// a run begins and every further group once all groups connected into it have ended, and hands the
// run to the world controller for judging when no group is running and every awaited event has
// reported. Between runs it resets the events. It lives on the level object and also holds the
// level's graph, the labels of the events' number badges and the hydraulic exclusions.
//
// Calls nest: a group without events ends inside the call that starts it, and an event without a
// delay starts inside the call that starts its group.
class NodeEventManager : public Singleton<NodeEventManager> {
public:
    // --- Graph and collection ------------------------------------------------------------------

    void SetNodeSystem(NodeSystem ns) { nodeSystem = std::move(ns); }
    // None until the level loader, the level creator or GenerateNodeSystemIfAbsent sets one.
    NodeSystem* GetNodeSystem() { return nodeSystem ? &*nodeSystem : nullptr; }
    const NodeSystem* GetNodeSystem() const { return nodeSystem ? &*nodeSystem : nullptr; }
    // Without a graph: collects the events below levelGroup and chains them by their order (raised by
    // one, so ungrouped events join the start group). With one: nothing.
    void GenerateNodeSystemIfAbsent(GameObject* levelGroup);
    // Empties every list, then collects the active events below the first object tagged "Events" on
    // or below levelGroup (inactive ones searched too), and the active flags below the first tagged
    // "Layout". A missing container leaves its list empty.
    void FindEvents(GameObject* levelGroup);
    // Collects the events again (flags untouched) and prepares each, in hierarchy order.
    void PrepareEventQueue(GameObject* levelGroup);
    void ClearEventsQueue() { events.clear(); }
    // Every collected event prepares for a run.
    void PrepareForSimulation();

    // --- Running -------------------------------------------------------------------------------

    // Starts a run: collects the events and flags of this run-time's level again (its own level
    // object's containers, so a preloaded level beside it is never picked up; a run-time outside a
    // level searches the scenes) and starts the start group.
    void StartEventQueue();
    // Starts one group now: a group without events is marked activated and ends at once; otherwise
    // "NodeManagerGroupStart" is broadcast and each of its events started.
    void StartEventsOfGroupID(int groupID);
    // The groups after an ended group: each whose inputs have all completed and that is not running
    // already is put among the running groups and started; ids repeated in the list start once.
    void StartEventsOfGroupIDs(const std::vector<int>& groupIDs);
    void ActivateRootEvents() { StartEventsOfGroupID(0); }

    // An event of the group has reported (or the group has no events and was started). When every
    // event of the group has reported, the group ends: "NodeManagerGroupEnd" is broadcast and its
    // outputs are started; a group without outputs has the run judged when nothing else is awaited.
    void EventCompleted(int groupId);
    bool HaveAllInputGroupsForGroupIdCompleted(int groupId) const;
    // A checkpoint group once its flag was hit; any other group when each of its events has reported
    // (at once for a group without events).
    bool HasGroupCompleted(int groupId) const;
    // Whether a goal flag or checkpoint is still unhit. Stop flags take no part: nothing can hit
    // them, so counting them would leave their level unwinnable.
    bool AnyIncompleteFlags() const;
    // The checkpoints a vehicle of that target must clear before its goal flag counts (Stop flags,
    // which nothing hits, are not among them).
    int GetCheckpointsCountForTargetId(int targetId) const;

    // A vehicle cleared a checkpoint: the checkpoint's trigger group starts, when it names one.
    void CheckpointFlagHit(ColoredFlagTarget* target);
    // The checkpoint's place among the checkpoints of its target id, in layout order; -1 when it
    // is not one of them.
    int IndexForCheckpointFlag(const ColoredFlagTarget* target) const;
    // Whether an event of a group that some connection leads into has not reported yet.
    bool AnyIncompleteEvents() const;

    // Every vehicle event with that target id (on the event object itself), in collection order:
    // reversed and given the speed factor when asked, linked to r, and started again with its own
    // delay. Its next goal flag or stopping checkpoint then completes r.
    void RetriggerEventWithTargetID(EventRetrigger* r, int targetId, bool reverse, bool changeSpeed, float speedAmount);
    // Every vehicle event's bodies kinematic or dynamic, at rest, with its mass factor applied.
    void SetVehiclesKinematic(bool value);
    // Every vehicle event learns how many checkpoints of its target it must clear.
    void SetVehiclesCheckpointCount();

    // Between runs: pending starts killed, group lists emptied, every event reset and every flag
    // unhit. The collected events and flags stay.
    void Reset();
    void AbortAllEvents();

    // The world controller's judging, called when a run is complete; unset, it is the world
    // controller's AllEventsComplete.
    std::function<void()> onAllEventsComplete;

    // --- Queries -------------------------------------------------------------------------------

    // Event objects of that group, in collection order.
    std::vector<GameObject*> GetEventsForIndex(int index) const;
    std::vector<GameObject*> GetEventsForGroups(const std::vector<int>& groups) const;
    // Event objects carrying a T on themselves or below them.
    template <typename T> std::vector<GameObject*> GetEventsWith() const {
        std::vector<GameObject*> out;
        for (GameObject* go : EventObjects())
            if (go->GetComponentInChildren<T>(true)) out.push_back(go);
        return out;
    }
    // Event objects carrying a T on themselves.
    template <typename T> bool AnyEventWith() const {
        for (GameObject* go : EventObjects())
            if (go->GetComponent<T>()) return true;
        return false;
    }
    // The groups started through connections that have not ended yet.
    std::vector<GameObject*> GetAllVehiclesInQueue() const;
    std::vector<GameObject*> GetAllShipsInQueue() const;
    // Flag objects whose flag is a checkpoint.
    std::vector<GameObject*> GetCheckpoints() const;
    std::vector<GameObject*> GetFlags() const;
    // The first flag object of that target id, or with that checkpoint id; none when absent.
    GameObject* GetFlagWithTargetId(int targetId) const;
    GameObject* GetCheckpointWithId(int checkPointId) const;
    std::vector<GameObject*> GetAllHydraulicEventsInQueue() const;
    // The first vehicle event object with that target id; none when absent.
    GameObject* GetVehicleWithTargetId(int targetId) const;
    // Whether some event object carries a hydraulic phase; the hydraulics tool is offered then.
    bool AnyHydraulicEvents() const;
    // Whether some event object carries a bridge intersector (an aircraft or a tall ship).
    bool AnyShipsInThisLevel() const;
    const std::vector<int>& GetActiveGroupIDs() const { return activeGroupIDs; }
    const std::vector<int>& GetActivatedGroupIDs() const { return activatedGroupIDs; }
    std::vector<GameObject*> EventObjects() const;

    // --- Labels --------------------------------------------------------------------------------

    // The letters of the event's group, followed by the event's 1-based place in it when the group
    // holds two or more events ("B1", "B2"). "-" without a graph.
    std::string GetEventFlagString(GameObject* eventObject) const;
    // The labelling of levels run as a plain sequence: 1 plus the number of lower orders holding
    // events, as letters; "!" beyond the highest order.
    std::string LetterForGroupID(int groupID) const;

    // --- Hydraulic exclusions ------------------------------------------------------------------

    void ResetHydraulicsController() { hydraulicsController.Reset(); }
    bool DoesEventObjectActivateSegmentId(const GameObject* eventObject, int32_t segmentId) const;
    void AddExcludedSegmentIdToHydraulicEvent(int32_t segmentId, const GameObject* eventObject);
    void RemoveExcludedSegmentIdToHydraulicEvent(int32_t segmentId, const GameObject* eventObject);
    // Flips whether the event drives the piece; returns the new state (true: it drives it).
    bool ToggleSegmentIdForHydraulicEvent(int32_t segmentId, const GameObject* eventObject);
    bool DoesHydraulicControllerNeedSaving() const { return hydraulicsController.DoesNeedSaving(); }
    // The exclusions' text for a bridge save; empty when there are none.
    std::string GetHydraulicControllerSaveString() const;
    // The empty text empties the exclusions; any other text replaces them by the ones it holds.
    void LoadHydraulicControllerJSON(const std::string& json);
    const HydraulicsController& GetHydraulicsController() const { return hydraulicsController; }

    // The run-time an object of a level answers to: the one on the object or its nearest ancestor,
    // else the active single instance; none when there is neither.
    static NodeEventManager* For(const GameObject* go);

private:
    // The object the run-time's containers are searched below: its own level object, or none when
    // it sits outside a level.
    GameObject* LevelRoot() const;
    void CollectEvents(GameObject* levelGroup);
    void CollectFlags(GameObject* levelGroup);
    std::vector<ColoredFlagTarget*> FlagTargets() const;
    static EventScript* ScriptOf(GameObject* go);
    bool IsRunning(int groupId) const;
    void Judge();

    // Nested starts of groups without events form one wave; each such group passes the wave on
    // once, so cycles of them end and joins of them do not multiply.
    struct Wave {
        explicit Wave(NodeEventManager& m) : manager(m) { ++manager.waveDepth_; }
        ~Wave() {
            if (--manager.waveDepth_ == 0) manager.waveGroups_.clear();
        }
        NodeEventManager& manager;
    };

    std::optional<NodeSystem> nodeSystem;
    std::vector<Handle<GameObject>> events;
    std::vector<Handle<GameObject>> flags;
    std::vector<int> activeGroupIDs;
    std::vector<int> activatedGroupIDs;
    HydraulicsController hydraulicsController;

    int waveDepth_ = 0;
    std::vector<int> waveGroups_;
};

}  // namespace vz::game
