/*
 * Runs a level's event groups through nested calls: a start reaches the group's events, a
 * reporting event comes back through EventCompleted, and once the whole group has reported, its
 * outputs are started or, where it has none, the run may be judged. A group is no object of its
 * own, just the collected events whose order field holds its number, looked up afresh at each
 * query. Objects are kept as handles, so those that have gone drop out of the queries.
 * StartEventQueue opens a run by collecting the lists the rest reads, and Reset clears the run's
 * marks after it.
 */
#include "levels/NodeEventManager.h"

#include <algorithm>

#include "core/StaticStrings.h"
#include "core/Utilities.h"
#include "engine/Log.h"
#include "engine/bus/Messenger.h"
#include "levels/ColoredFlagTarget.h"
#include "levels/EventActivatePistons.h"
#include "levels/EventBridgeIntersector.h"
#include "levels/EventRetrigger.h"
#include "levels/EventScript.h"
#include "levels/EventShip.h"
#include "levels/EventVehicleScript.h"
#include "world/WorldBehaviourScript.h"

namespace vz::game {
namespace {

constexpr const char* kEventsTag = "Events";
constexpr const char* kLayoutTag = "Layout";
constexpr const char* kLevelTag = "Level";

using FlagType = ColoredFlagTarget::FlagType;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The first object with the tag on or below root (inactive ones too), or in the loaded scenes when
// there is no root.
GameObject* FindContainer(GameObject* root, const char* tag) {
    if (root) return Utilities::FindChildWithTag(root, tag);
    return GameObject::FindWithTag(tag);
}

// Appends, once each, the objects of the active T components on or below the container.
template <typename T>
void CollectObjectsWith(GameObject* levelGroup, const char* containerTag, std::vector<Handle<GameObject>>& into) {
    GameObject* container = FindContainer(levelGroup, containerTag);
    if (!container) return;
    // The argument false leaves out components on inactive objects; the enabled test then drops
    // those switched off themselves.
    for (T* c : container->GetComponentsInChildren<T>(false)) {
        if (!c->enabled()) continue;
        GameObject* go = c->gameObject();
        // The list holds objects, not components, so an object carrying two T components must
        // still be entered once, or its event would be started and counted twice.
        if (std::none_of(into.begin(), into.end(), [go](const Handle<GameObject>& h) { return h.get() == go; }))
            into.emplace_back(go);
    }
}

}  // namespace

NodeEventManager* NodeEventManager::For(const GameObject* go) {
    if (go)
        if (auto* own = go->GetComponentInParent<NodeEventManager>(true)) return own;
    // Instance() is asked only after a search has found a run-time, so a scene without one gives
    // null here.
    return FindObjectOfType<NodeEventManager>() ? Instance() : nullptr;
}

// --- Graph and collection ----------------------------------------------------------------------

void NodeEventManager::GenerateNodeSystemIfAbsent(GameObject* levelGroup) {
    if (nodeSystem) return;
    ClearEventsQueue();
    FindEvents(levelGroup);
    // The chain receives pointers into the events' own order fields, so it can renumber the events
    // in place: raised by one, an order of -1 becomes group 0.
    std::vector<int*> orders;
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) orders.push_back(&e->order);
    nodeSystem = NodeSystem::GenerateChain(orders);
}

void NodeEventManager::FindEvents(GameObject* levelGroup) {
    events.clear();
    flags.clear();
    activeGroupIDs.clear();
    activatedGroupIDs.clear();
    CollectEvents(levelGroup);
    CollectFlags(levelGroup);
}

void NodeEventManager::CollectEvents(GameObject* levelGroup) { CollectObjectsWith<EventScript>(levelGroup, kEventsTag, events); }

void NodeEventManager::CollectFlags(GameObject* levelGroup) {
    CollectObjectsWith<ColoredFlagTarget>(levelGroup, kLayoutTag, flags);
}

std::vector<ColoredFlagTarget*> NodeEventManager::FlagTargets() const {
    std::vector<ColoredFlagTarget*> out;
    for (const auto& h : flags)
        if (GameObject* go = h.get())
            if (auto* f = go->GetComponent<ColoredFlagTarget>()) out.push_back(f);
    return out;
}

void NodeEventManager::PrepareEventQueue(GameObject* levelGroup) {
    // Collecting appends to the list, so it must be emptied first or events of an earlier level
    // would be prepared again.
    ClearEventsQueue();
    CollectEvents(levelGroup);
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) e->PrepareEvent();
}

void NodeEventManager::PrepareForSimulation() {
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) e->PrepareForSimulationMode();
}

GameObject* NodeEventManager::LevelRoot() const {
    // The walk starts at the run-time's own object, so a manager sitting directly on the tagged
    // level object finds it. A null result makes FindContainer search the loaded scenes instead.
    for (Transform* t = gameObject()->transform(); t; t = t->parent())
        if (t->gameObject()->CompareTag(kLevelTag)) return t->gameObject();
    return nullptr;
}

// --- Running -----------------------------------------------------------------------------------

void NodeEventManager::StartEventQueue() {
    events.clear();
    flags.clear();
    activeGroupIDs.clear();
    GameObject* root = LevelRoot();
    CollectEvents(root);
    CollectFlags(root);
    // Every vehicle is a dynamic body from the run start on, started or not.
    SetVehiclesKinematic(false);
    // Needs both lists collected above: the events to find the vehicles, the flags to count their
    // checkpoints.
    SetVehiclesCheckpointCount();
    // This comes last because an event without a delay starts inside the call and relies on the
    // vehicle set-up before it. Group 0 is not entered in activeGroupIDs here;
    // StartEventsOfGroupIDs is what fills that list.
    StartEventsOfGroupID(0);
}

void NodeEventManager::StartEventsOfGroupID(int groupID) {
    std::vector<GameObject*> list = GetEventsForIndex(groupID);
    if (list.empty()) {
        // Ends cycles of empty groups. If empty groups 1 and 2 lead into each other, 1 starts 2,
        // and the way back to 1 stops because 1 is already in the wave.
        if (Contains(waveGroups_, groupID)) return;
        Wave wave(*this);
        waveGroups_.push_back(groupID);
        // HasGroupCompleted looks for a checkpoint group in this list, and a checkpoint hit starts
        // its group directly. The mark must therefore be set before EventCompleted examines the
        // outputs, or they would find this input not completed and stay unstarted.
        activatedGroupIDs.push_back(groupID);
        EventCompleted(groupID);
        return;
    }
    Messenger::Broadcast(StaticStrings::NodeManagerGroupStart, groupID);
    // The loop runs over a local copy, so calls nested in StartEvent that reach the manager's
    // lists do not disturb it.
    for (GameObject* go : list) {
        if (EventScript* e = ScriptOf(go)) e->StartEvent();
        else Log::Error("null event");
    }
}

bool NodeEventManager::IsRunning(int groupId) const {
    if (Contains(activeGroupIDs, groupId)) return true;
    // A group without events ends inside its start; within one wave it is passed on once.
    return Contains(waveGroups_, groupId) && GetEventsForIndex(groupId).empty();
}

void NodeEventManager::StartEventsOfGroupIDs(const std::vector<int>& groupIDs) {
    std::vector<int> seen;
    for (int id : groupIDs) {
        if (Contains(seen, id)) continue;
        seen.push_back(id);
        // This makes a group with several inputs wait for all of them. If group 3 follows 1 and 2
        // and group 1 ends first, 3 is skipped; when 2 ends, its own EventCompleted asks again and
        // 3 starts.
        if (!HaveAllInputGroupsForGroupIdCompleted(id) || IsRunning(id)) continue;
        // The id goes in before the start because the group can end inside that call, where
        // EventCompleted removes it. Added afterwards, an ended group would stay listed as running
        // and hold back the judging.
        activeGroupIDs.push_back(id);
        activatedGroupIDs.push_back(id);
        StartEventsOfGroupID(id);
    }
}

void NodeEventManager::EventCompleted(int groupId) {
    // Keeps all outputs started below in one wave. With 0 leading to empty groups 1 and 2, and
    // both to empty group 3, the branch through 1 passes 3 on; when 2 ends, the wave still holds
    // 3, so it is not passed on again.
    Wave wave(*this);
    std::vector<GameObject*> list = GetEventsForIndex(groupId);
    for (GameObject* go : list) {
        EventScript* e = ScriptOf(go);
        // Each reporting event comes through here, and all but the last of the group stop at this
        // point.
        if (e && !e->HasCompleted()) return;
    }
    Messenger::Broadcast(StaticStrings::NodeManagerGroupEnd, groupId);
    // The id can be absent, as for a start group started directly. It is removed before the
    // outputs start so that a connection leading back can start this group again, and so that it
    // does not block the judging below.
    if (auto it = std::find(activeGroupIDs.begin(), activeGroupIDs.end(), groupId); it != activeGroupIDs.end())
        activeGroupIDs.erase(it);
    std::vector<int> outputs = nodeSystem ? nodeSystem->GetOutputGroupIDsOfGroupID(groupId) : std::vector<int>{};
    if (!outputs.empty()) {
        StartEventsOfGroupIDs(outputs);
        // A group with outputs leaves the judging to a later group, even when none of its outputs
        // could start yet.
        return;
    }
    // An end group may finish while another branch still runs, so the running groups, flags and
    // awaited events are all checked. The last test keeps an empty event list, which has nothing
    // incomplete, from being judged as a finished run.
    if (activeGroupIDs.empty() && !AnyIncompleteFlags() && !AnyIncompleteEvents() &&
        !EventObjects().empty())
        Judge();
}

void NodeEventManager::Judge() {
    // A set callback replaces the world controller's judging; the two are not both called.
    if (onAllEventsComplete) onAllEventsComplete();
    else WorldBehaviourScript::Instance()->AllEventsComplete();
}

bool NodeEventManager::HaveAllInputGroupsForGroupIdCompleted(int groupId) const {
    // Without a graph no group has inputs to wait for.
    if (!nodeSystem) return true;
    for (int input : nodeSystem->GetInputGroupIDsOfGroupID(groupId))
        if (!HasGroupCompleted(input)) return false;
    return true;
}

bool NodeEventManager::HasGroupCompleted(int groupId) const {
    // A checkpoint group without events would pass the event test below before its flag was hit,
    // so its activation mark decides instead.
    if (nodeSystem && nodeSystem->IsGroupCheckpoint(groupId)) return Contains(activatedGroupIDs, groupId);
    for (GameObject* go : GetEventsForIndex(groupId)) {
        EventScript* e = ScriptOf(go);
        if (e && !e->HasCompleted()) return false;
    }
    return true;
}

bool NodeEventManager::AnyIncompleteFlags() const {
    for (ColoredFlagTarget* f : FlagTargets())
        if (!f->hit && f->flagType != FlagType::Stop) return true;
    return false;
}

int NodeEventManager::GetCheckpointsCountForTargetId(int targetId) const {
    int count = 0;
    for (ColoredFlagTarget* f : FlagTargets())
        if (f->targetId == targetId && f->flagType == FlagType::Checkpoint) ++count;
    return count;
}

void NodeEventManager::CheckpointFlagHit(ColoredFlagTarget* target) {
    // A negative id means the flag names no group. The hit itself is the condition here, so the
    // start goes past the input and running checks of StartEventsOfGroupIDs.
    if (target && target->flagType == FlagType::Checkpoint && target->triggerGroupID >= 0)
        StartEventsOfGroupID(target->triggerGroupID);
}

int NodeEventManager::IndexForCheckpointFlag(const ColoredFlagTarget* target) const {
    if (!target) return -1;
    int index = 0;
    for (ColoredFlagTarget* f : FlagTargets()) {
        // Flags of other targets do not advance the index: for checkpoints with target ids 1, 2, 1
        // in layout order, the third has index 1.
        if (f->flagType != FlagType::Checkpoint || f->targetId != target->targetId) continue;
        if (f == target) return index;
        ++index;
    }
    return -1;
}

bool NodeEventManager::AnyIncompleteEvents() const {
    for (GameObject* go : EventObjects()) {
        EventScript* e = ScriptOf(go);
        if (!e || e->HasCompleted()) continue;
        // Events of groups nothing leads into are not awaited: they never start by themselves.
        if (nodeSystem && !nodeSystem->IsGroupOrphan(e->order)) return true;
    }
    return false;
}

void NodeEventManager::RetriggerEventWithTargetID(EventRetrigger* r, int targetId, bool reverse, bool changeSpeed,
                                                  float speedAmount) {
    for (GameObject* go : EventObjects()) {
        auto* vehicle = go->GetComponent<EventVehicleScript>();
        if (!vehicle || vehicle->targetId != targetId) continue;
        // Direction, speed and the link to r are set before StartEvent, because an event without a
        // delay starts inside that call. The vehicle's event is started directly, so no group
        // start is broadcast and the group lists do not change.
        if (reverse) vehicle->ToggleDirectionDuringSimulation();
        if (changeSpeed) vehicle->SetSimulationSpeedMultiplier(speedAmount);
        vehicle->SetRetriggerEvent(r);
        vehicle->StartEvent();
    }
}

void NodeEventManager::SetVehiclesKinematic(bool value) {
    for (GameObject* go : GetAllVehiclesInQueue())
        for (EventVehicleScript* vehicle : go->GetComponentsInChildren<EventVehicleScript>(true)) {
            vehicle->SetKinematic(value);
            vehicle->UpdateMass();
        }
}

void NodeEventManager::SetVehiclesCheckpointCount() {
    for (GameObject* go : GetAllVehiclesInQueue())
        for (EventVehicleScript* vehicle : go->GetComponentsInChildren<EventVehicleScript>(true))
            vehicle->SetCheckpointsCount(GetCheckpointsCountForTargetId(vehicle->targetId));
}

void NodeEventManager::Reset() {
    // Kills delayed starts still pending from the run, which would otherwise set events going
    // after the reset.
    AbortAllEvents();
    activeGroupIDs.clear();
    // StartEventQueue does not empty this list, so it has to happen here: a checkpoint group
    // activated in the last run would count as completed in the next.
    activatedGroupIDs.clear();
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) e->Reset();
    for (ColoredFlagTarget* f : FlagTargets()) f->hit = false;
}

void NodeEventManager::AbortAllEvents() {
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) e->Abort();
}

// --- Queries -----------------------------------------------------------------------------------

EventScript* NodeEventManager::ScriptOf(GameObject* go) { return go ? go->GetComponent<EventScript>() : nullptr; }

// Builds a new list of raw pointers from the handles, leaving out objects that no longer exist.
// The pointers are meant for use at once; the handles remain the lasting record.
std::vector<GameObject*> NodeEventManager::EventObjects() const {
    std::vector<GameObject*> out;
    for (const auto& h : events)
        if (GameObject* go = h.get()) out.push_back(go);
    return out;
}

std::vector<GameObject*> NodeEventManager::GetEventsForIndex(int index) const {
    std::vector<GameObject*> out;
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go); e && e->order == index) out.push_back(go);
    return out;
}

std::vector<GameObject*> NodeEventManager::GetAllVehiclesInQueue() const { return GetEventsWith<EventVehicleScript>(); }

GameObject* NodeEventManager::GetVehicleWithTargetId(int targetId) const {
    // The component is used without a null check because GetAllVehiclesInQueue lists just the
    // objects for which this same search, inactive children included, found one. With several
    // vehicles below an object, the first found decides.
    for (GameObject* go : GetAllVehiclesInQueue())
        if (auto* vehicle = go->GetComponentInChildren<EventVehicleScript>(true); vehicle->targetId == targetId) return go;
    return nullptr;
}

std::vector<GameObject*> NodeEventManager::GetAllHydraulicEventsInQueue() const {
    return GetEventsWith<EventActivatePistons>();
}

// Looks at the event object itself, whereas GetAllHydraulicEventsInQueue also accepts a component
// on a child.
bool NodeEventManager::AnyHydraulicEvents() const { return AnyEventWith<EventActivatePistons>(); }

std::vector<GameObject*> NodeEventManager::GetCheckpoints() const {
    std::vector<GameObject*> out;
    for (ColoredFlagTarget* f : FlagTargets())
        if (f->flagType == FlagType::Checkpoint) out.push_back(f->gameObject());
    return out;
}

std::vector<GameObject*> NodeEventManager::GetFlags() const {
    std::vector<GameObject*> out;
    for (const auto& h : flags)
        if (GameObject* go = h.get()) out.push_back(go);
    return out;
}

GameObject* NodeEventManager::GetFlagWithTargetId(int targetId) const {
    for (ColoredFlagTarget* f : FlagTargets())
        if (f->targetId == targetId) return f->gameObject();
    return nullptr;
}

GameObject* NodeEventManager::GetCheckpointWithId(int checkPointId) const {
    for (ColoredFlagTarget* f : FlagTargets())
        if (f->checkpointId == checkPointId) return f->gameObject();
    return nullptr;
}

std::vector<GameObject*> NodeEventManager::GetAllShipsInQueue() const { return GetEventsWith<EventShip>(); }

bool NodeEventManager::AnyShipsInThisLevel() const { return AnyEventWith<EventBridgeIntersector>(); }

std::vector<GameObject*> NodeEventManager::GetEventsForGroups(const std::vector<int>& groups) const {
    std::vector<GameObject*> out;
    // Events come out in the order of the ids given, and an id given twice adds its events twice.
    for (int g : groups) {
        auto part = GetEventsForIndex(g);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// --- Labels ------------------------------------------------------------------------------------

std::string NodeEventManager::GetEventFlagString(GameObject* eventObject) const {
    EventScript* e = ScriptOf(eventObject);
    if (!e || !nodeSystem) return "-";
    std::vector<GameObject*> group = GetEventsForIndex(e->order);
    auto it = std::find(group.begin(), group.end(), eventObject);
    // The place counts from 0 and is shown from 1: the last of three events has index 2 and gets a
    // 3 after the letters. An object not among the collected events is labelled like the first of
    // its group.
    size_t index = it == group.end() ? 0 : static_cast<size_t>(it - group.begin());
    std::string letters = nodeSystem->LetterForGroupID(e->order);
    if (group.size() < 2) return letters;
    return letters + std::to_string(index + 1);
}

std::string NodeEventManager::LetterForGroupID(int groupID) const {
    int highest = -1;
    for (GameObject* go : EventObjects())
        if (EventScript* e = ScriptOf(go)) highest = std::max(highest, e->order);
    int lowerWithEvents = 0;
    for (int i = 0; i <= highest; ++i) {
        // With events at orders 0, 2 and 5, id 5 has two used orders below it and gives
        // IntToLetters(3). The unused id 3 gives the same, since gaps are not counted. A negative
        // id, or a level without events, falls through to the exclamation mark.
        if (i == groupID) return Utilities::IntToLetters(1 + lowerWithEvents);
        if (!GetEventsForIndex(i).empty()) ++lowerWithEvents;
    }
    return "!";
}

// --- Hydraulic exclusions ----------------------------------------------------------------------

bool NodeEventManager::DoesEventObjectActivateSegmentId(const GameObject* eventObject, int32_t segmentId) const {
    return hydraulicsController.DoesEventObjectActivateSegmentId(eventObject, segmentId);
}

void NodeEventManager::AddExcludedSegmentIdToHydraulicEvent(int32_t segmentId, const GameObject* eventObject) {
    hydraulicsController.AddExcludedSegmentIdForEventObject(segmentId, eventObject);
}

void NodeEventManager::RemoveExcludedSegmentIdToHydraulicEvent(int32_t segmentId, const GameObject* eventObject) {
    hydraulicsController.RemoveExcludedSegmentIdForEventObject(segmentId, eventObject);
}

bool NodeEventManager::ToggleSegmentIdForHydraulicEvent(int32_t segmentId, const GameObject* eventObject) {
    // The exclusion list stores the pieces an event does not drive, so switching a piece off adds
    // an entry and switching it on removes one.
    if (DoesEventObjectActivateSegmentId(eventObject, segmentId)) {
        AddExcludedSegmentIdToHydraulicEvent(segmentId, eventObject);
        return false;
    }
    RemoveExcludedSegmentIdToHydraulicEvent(segmentId, eventObject);
    return true;
}

std::string NodeEventManager::GetHydraulicControllerSaveString() const {
    // The empty text stands for no exclusions, and LoadHydraulicControllerJSON turns it back into
    // a reset, so a save without exclusions also clears those of the bridge loaded before.
    return hydraulicsController.DoesNeedSaving() ? hydraulicsController.GetJSONSerializedString() : std::string();
}

void NodeEventManager::LoadHydraulicControllerJSON(const std::string& json) {
    if (json.empty()) hydraulicsController.Reset();
    else hydraulicsController = HydraulicsController::LoadFromJSONString(json);
}

}  // namespace vz::game
