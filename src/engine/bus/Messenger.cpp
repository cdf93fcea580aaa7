/*
 * Keeps the process-wide table of named events behind Messenger, plus an index from owner to the
 * names it listens to. Adding or removing a listener builds a new list and swaps it in, while a
 * broadcast takes the current list through Snapshot and walks it unaffected by later changes.
 * Whatever removes a listener must also remove its row in the owner index, or the two drift apart.
 */
#include "engine/bus/Messenger.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/Log.h"

namespace vz {
namespace {

struct Event {
    std::type_index signature{typeid(void)};
    // Starts as an empty list rather than null, because Add copies from it straight after creating
    // the event.
    std::shared_ptr<const Messenger::List> listeners = std::make_shared<Messenger::List>();
};

struct State {
    std::map<std::string, Event, std::less<>> events;
    std::set<std::string, std::less<>> permanent;
    // Which names each owner listens to, so that destroying a component is cheap.
    std::unordered_multimap<const void*, std::string> owners;
    // Starts at 1 because 0 is what Add returns on refusal and what RemoveListener ignores.
    ListenerId nextId = 1;
};

State& S() {
    static State s;
    return s;
}

// Erases one row only, since the index holds one per owned listener. An owner added twice to the
// same name has two rows, and removing one listener must leave the other row in place.
void ForgetOwnerName(const void* owner, std::string_view name) {
    if (!owner) return;
    auto range = S().owners.equal_range(owner);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == name) {
            S().owners.erase(it);
            return;
        }
}

// Copy-on-write: a broadcast in progress keeps the list it started with.
void Replace(std::map<std::string, Event, std::less<>>::iterator it, Messenger::List list) {
    // Erasing the event drops its signature too, so the next Add under that name may choose a
    // different one.
    if (list.empty()) {
        S().events.erase(it);
        return;
    }
    it->second.listeners = std::make_shared<const Messenger::List>(std::move(list));
}

}  // namespace

ListenerId Messenger::Add(std::string_view name, std::type_index sig, std::shared_ptr<ListenerBase> l, const Object* owner,
                          const void* ownerKey, MethodKey key) {
    State& s = S();
    auto it = s.events.find(name);
    if (it != s.events.end() && it->second.signature != sig) {
        Log::Error("Attempting to add listener with inconsistent signature for event type {}", name);
        return 0;
    }
    if (it == s.events.end()) {
        it = s.events.emplace(std::string(name), Event{}).first;
        it->second.signature = sig;
    }
    Entry e;
    e.id = s.nextId++;
    e.listener = std::move(l);
    if (owner) e.life = owner->life();
    // The key is kept even when there is no scene owner, so a method on a plain object can still
    // be removed by its pair of object and method.
    e.ownerKey = ownerKey ? ownerKey : owner;
    e.methodKey = key;
    List list = *it->second.listeners;
    list.push_back(std::move(e));
    Replace(it, std::move(list));
    if (const void* k = ownerKey ? ownerKey : owner) s.owners.emplace(k, std::string(name));
    return s.nextId - 1;
}

void Messenger::RemoveListener(std::string_view name, ListenerId id) {
    auto it = S().events.find(name);
    if (it == S().events.end() || id == 0) return;
    List list = *it->second.listeners;
    // Ids are unique, so at most one entry matches and the search can end there.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].id == id) {
            ForgetOwnerName(list[i].ownerKey, name);
            list.erase(list.begin() + static_cast<long>(i));
            Replace(it, std::move(list));
            return;
        }
}

void Messenger::RemoveByKey(std::string_view name, const void* ownerKey, MethodKey key) {
    auto it = S().events.find(name);
    if (it == S().events.end()) return;
    List list = *it->second.listeners;
    // Walks from the back so that, of several identical additions, the latest goes first.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i].ownerKey == ownerKey && list[i].methodKey == key) {
            ForgetOwnerName(ownerKey, name);
            list.erase(list.begin() + static_cast<long>(i));
            Replace(it, std::move(list));
            return;
        }
}

// Returns null both for an unknown name and for a signature mismatch, and only the mismatch is
// logged. Broadcast treats either as nothing to call.
std::shared_ptr<const Messenger::List> Messenger::Snapshot(std::string_view name, std::type_index sig) {
    auto it = S().events.find(name);
    if (it == S().events.end()) return nullptr;
    if (it->second.signature != sig) {
        Log::Error("Broadcasting message {} but listeners have a different signature than the broadcaster", name);
        return nullptr;
    }
    return it->second.listeners;
}

bool Messenger::HasEvent(std::string_view name) { return S().events.find(name) != S().events.end(); }

size_t Messenger::ListenerCount(std::string_view name) {
    auto it = S().events.find(name);
    return it == S().events.end() ? 0 : it->second.listeners->size();
}

// The mark is stored apart from the events, so it can be set before the first listener exists and
// outlasts the removal of the last one.
void Messenger::MarkAsPermanent(std::string_view name) { S().permanent.emplace(name); }

void Messenger::Cleanup() {
    State& s = S();
    for (auto it = s.events.begin(); it != s.events.end();) {
        if (s.permanent.count(it->first)) {
            ++it;
            continue;
        }
        // Must run before the erase, as it reads both the name and the listeners out of the event.
        for (const auto& e : *it->second.listeners) ForgetOwnerName(e.ownerKey, it->first);
        it = s.events.erase(it);
    }
}

void Messenger::RemoveAllListenersOf(const void* owner) {
    State& s = S();
    if (!owner || s.owners.empty()) return;
    auto range = s.owners.equal_range(owner);
    if (range.first == range.second) return;
    // The names are copied because erasing the owner's rows invalidates the range. The set also
    // folds repeated names, so each event is rebuilt once.
    std::set<std::string> names;
    for (auto it = range.first; it != range.second; ++it) names.insert(it->second);
    s.owners.erase(owner);
    for (const auto& name : names) {
        auto it = s.events.find(name);
        if (it == s.events.end()) continue;
        List list;
        for (const auto& e : *it->second.listeners)
            if (e.ownerKey != owner) list.push_back(e);
        Replace(it, std::move(list));
    }
}

// nextId is left running, so an id handed out before the reset cannot match a listener added after
// it.
void Messenger::Reset() {
    S().events.clear();
    S().permanent.clear();
    S().owners.clear();
}

}  // namespace vz
