/*
 * Tracks which pistons and split anchors each phase event has in motion. ActivatePhase fills an
 * event's entry, and piston reports then go through all entries, since one piston can be listed
 * under several events. Anchors leave the list when they are armed; those still listed when the
 * last piston leaves, or when the phase ends early, are told to stop. Entries stay until Clear,
 * even with empty lists, so a second start of an event adds to its old entry.
 */
#include "pieces/DrawBridgePhases.h"

#include <algorithm>

#include "core/StaticStrings.h"
#include "engine/bus/Messenger.h"
#include "engine/scene/GameObject.h"
#include "pieces/AnchorBehaviourScript.h"
#include "pieces/PistonBehaviourScript.h"

namespace vz::game {
namespace {

AnchorBehaviourScript* AnchorIn(GameObject* go) {
    return go ? go->GetComponentInChildren<AnchorBehaviourScript>(true) : nullptr;
}

}  // namespace

void DrawBridgePhases::Clear() { entries_.clear(); }

DrawBridgePhases::Entry* DrawBridgePhases::Find(const GameObject* eventObject) {
    for (Entry& e : entries_)
        if (e.event.get() == eventObject) return &e;
    return nullptr;
}

const DrawBridgePhases::Entry* DrawBridgePhases::Find(const GameObject* eventObject) const {
    for (const Entry& e : entries_)
        if (e.event.get() == eventObject) return &e;
    return nullptr;
}

bool DrawBridgePhases::Drives(GameObject* eventObject, int32_t segmentId) const {
    return !eventDrivesSegment || eventDrivesSegment(eventObject, segmentId);
}

bool DrawBridgePhases::Holds(const std::vector<Handle<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.get() == go; });
}

void DrawBridgePhases::StopSnapping(Entry& entry) {
    // Copied first: a forced snap must not find the list changing under it.
    const std::vector<Handle<GameObject>> anchors = entry.splitAnchors;
    entry.splitAnchors.clear();
    for (const auto& h : anchors)
        if (AnchorBehaviourScript* anchor = AnchorIn(h.get())) anchor->StopAttemptSnapBackFromDrawBridge();
}

int32_t DrawBridgePhases::ActivatePhase(GameObject* eventObject, const std::vector<GameObject*>& runObjects) {
    // Sent before the null check and before anything is registered, so it goes out even for a null
    // event.
    Messenger::Broadcast(StaticStrings::DrawbridgeCompletedActivate);
    if (!eventObject) return 0;
    if (!Find(eventObject)) entries_.push_back(Entry{Handle<GameObject>(eventObject), {}, false, {}});
    // Collected apart from the entry, which is looked up again after the loop: a call into a piece
    // that led to a new entry could move the vector's storage and leave an earlier Entry pointer
    // dangling.
    std::vector<Handle<GameObject>> started;
    std::vector<Handle<GameObject>> released;
    for (GameObject* go : runObjects) {
        auto* piece = go ? go->GetComponent<BaseGamePiece>() : nullptr;
        if (!piece) continue;
        if (piece->objectType == BaseGamePiece::ObjectType::Piston) {
            // A zero return means the piston did not take part, so it is not registered and cannot
            // hold the event open.
            if (Drives(eventObject, piece->objectID) && piece->ActivateDrawBridgePhase() != 0) started.emplace_back(go);
        } else if (auto* anchor = dynamic_cast<AnchorBehaviourScript*>(piece); anchor && anchor->shouldSplitForDrawBridge) {
            if (Drives(eventObject, anchor->objectID) && anchor->ActivateDrawBridgePhase() != 0) released.emplace_back(go);
        }
    }
    Entry* entry = Find(eventObject);
    if (!entry) return 0;
    entry->pistons.insert(entry->pistons.end(), started.begin(), started.end());
    if (!released.empty()) {
        entry->hasSplitAnchors = true;
        entry->splitAnchors.insert(entry->splitAnchors.end(), released.begin(), released.end());
    }
    // Counts what an earlier start left in the list too: two pistons still listed and three
    // started now give 5.
    return static_cast<int32_t>(entry->pistons.size());
}

void DrawBridgePhases::PistonNearlyDone(GameObject* piston) {
    for (Entry& entry : entries_) {
        if (!Holds(entry.pistons, piston) || !entry.hasSplitAnchors) continue;
        // With pistons at 0.95 and 0.6 nothing happens yet; the report that finds the second at
        // 0.9 or more arms the anchors. The list is emptied then, so further reports arm nobody
        // twice.
        const bool allThrough = std::all_of(entry.pistons.begin(), entry.pistons.end(), [](const Handle<GameObject>& h) {
            GameObject* go = h.get();
            auto* p = go ? go->GetComponent<PistonBehaviourScript>() : nullptr;
            // A piston destroyed since it started holds nothing back.
            return !p || p->GetCompletionRate() >= kSnapCompletion;
        });
        if (!allThrough) continue;
        const std::vector<Handle<GameObject>> anchors = entry.splitAnchors;
        entry.splitAnchors.clear();
        for (const auto& h : anchors)
            if (AnchorBehaviourScript* anchor = AnchorIn(h.get())) anchor->AttemptSnapBackFromDrawBridge();
    }
}

void DrawBridgePhases::PistonCompleted(GameObject* piston) {
    std::vector<Handle<GameObject>> finished;
    for (Entry& entry : entries_) {
        auto it = std::remove_if(entry.pistons.begin(), entry.pistons.end(),
                                 [piston](const Handle<GameObject>& h) { return h.get() == piston; });
        // An entry that did not hold the piston is skipped, which also keeps an event whose list
        // was already empty from being announced again.
        if (it == entry.pistons.end()) continue;
        entry.pistons.erase(it, entry.pistons.end());
        if (!entry.pistons.empty()) continue;
        StopSnapping(entry);
        finished.push_back(entry.event);
    }
    // Announced after the lists are settled: an event that completes here may start the next phase
    // at once, which changes them again.
    for (const auto& h : finished)
        if (GameObject* event = h.get()) Messenger::Broadcast(StaticStrings::DrawbridgeCompletedPhase1, event);
}

void DrawBridgePhases::PhaseEndedEarly(GameObject* eventObject) {
    Entry* entry = Find(eventObject);
    if (!entry) return;
    std::vector<Handle<GameObject>> forced;
    // A piston shared by events A and B keeps running for B when A ends early; only the pistons
    // held by A alone are forced off. Unlike PistonCompleted, this path broadcasts nothing.
    for (const auto& h : entry->pistons) {
        bool elsewhere = false;
        for (const Entry& other : entries_)
            if (&other != entry && Holds(other.pistons, h.get())) elsewhere = true;
        if (!elsewhere) forced.push_back(h);
    }
    for (const auto& h : forced)
        if (GameObject* go = h.get())
            if (auto* p = go->GetComponent<PistonBehaviourScript>()) p->ForceDrawBridgeOff();
    // Forcing a piston off reports nothing, so the entry is still where it was.
    entry->pistons.clear();
    StopSnapping(*entry);
}

// The pointer leads into the entry itself, so it must not be kept across Clear or an ActivatePhase
// that adds an event.
const std::vector<Handle<GameObject>>* DrawBridgePhases::PistonsOf(const GameObject* eventObject) const {
    const Entry* entry = Find(eventObject);
    return entry ? &entry->pistons : nullptr;
}

const std::vector<Handle<GameObject>>* DrawBridgePhases::SplitAnchorsOf(const GameObject* eventObject) const {
    const Entry* entry = Find(eventObject);
    // The flag outlives the list's contents: an empty list means anchors were released and have
    // since been armed or stopped, while null means none was ever released.
    return entry && entry->hasSplitAnchors ? &entry->splitAnchors : nullptr;
}

}  // namespace vz::game
