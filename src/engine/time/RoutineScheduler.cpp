/*
 * Keeps started coroutines in two lists and drives them in passes, one kind after Update and one
 * at the end of the frame. Start runs a routine at once up to its first wait and parks it in
 * added_; the next Pass moves it to entries_ and steps whatever Ready lets through. Stopping only
 * marks an entry, and Reap frees marked ones when running_ is 0, so code inside a routine may stop
 * itself or its neighbours. The pass number, shared with the wait awaiter in Routine.cpp, keeps a
 * wait from ending in the pass that began it.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace vz {

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler s;
    return s;
}

// Returns 0 for a refused routine, which no entry uses because ids count from 1. A null owner is
// accepted and skips the activity check. The id comes back even when the routine already ended in
// its first run.
RoutineId RoutineScheduler::Start(Component* owner, std::string name, Routine routine) {
    if (!routine.valid()) return 0;
    if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy())) {
        Log::Error("Coroutine '{}' couldn't be started because the game object '{}' is inactive!", name,
                   owner->gameObject() ? owner->gameObject()->name() : std::string("?"));
        return 0;
    }
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.ownerHandle = owner;
    e.name = std::move(name);
    // Ownership moves to the entry; without the Release the parameter's destructor would destroy
    // the frame on return.
    e.handle = routine.Release();
    RoutineId id = e.id;
    Routine::Handle h = e.handle;
    // Joins the list first so that it can be stopped from inside its own first run.
    added_.push_back(std::move(e));
    // An index, not a reference: the first run may start further routines, and their push_back can
    // reallocate added_. Nothing is erased meanwhile because running_ is above 0.
    size_t index = added_.size() - 1;
    ++running_;
    h.resume();
    --running_;
    if (h.done()) added_[index].stopped = true;
    Reap();
    return id;
}

void RoutineScheduler::DestroyChain(Routine::Handle h) {
    if (!h) return;
    Routine r(h);  // Routine::Reset destroys the nested chain too
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.id == id) e.stopped = true;
    Reap();
}

// Marks every match, so two routines started under one name by the same owner stop together.
void RoutineScheduler::Stop(const Component* owner, std::string_view name) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.owner == owner && e.name == name) e.stopped = true;
    Reap();
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (e.owner == owner) e.stopped = true;
    Reap();
}

void RoutineScheduler::Reap() {
    // A routine that is running right now is destroyed only once it has suspended.
    if (running_ > 0) return;
    for (auto* list : {&entries_, &added_}) {
        auto it = std::remove_if(list->begin(), list->end(), [this](Entry& e) {
            if (!e.stopped) return false;
            // A coroutine handle frees nothing by itself, so the frame has to be destroyed before
            // its entry is erased.
            DestroyChain(e.handle);
            e.handle = {};
            return true;
        });
        list->erase(it, list->end());
    }
}

bool RoutineScheduler::Ready(Routine::promise_type& p, bool endOfFrame, uint64_t pass) {
    using K = RoutineWait::Kind;
    // A routine that awaits EndOfFrame during an end-of-frame pass thus sleeps until the one in
    // the next frame.
    if (p.waitPass == pass) return false;
    switch (p.wait.kind) {
        case K::EndOfFrame: return endOfFrame;
        case K::None:
        // Started in frame 10 before the pass after Update, a NextFrame wait fails 10 > 10 there
        // and resumes in frame 11.
        case K::NextFrame: return !endOfFrame && Time::frameCount() > p.waitFrame;
        // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0 and still
        // satisfy a one-second wait.
        case K::ScaledSeconds: return !endOfFrame && Time::timeAsDouble() - p.waitStart >= p.wait.seconds - 1e-9;
        case K::RealSeconds: return !endOfFrame && Time::realtimeSinceStartup() - p.waitStart >= p.wait.seconds - 1e-9;
        case K::Until: return !endOfFrame && p.wait.condition && p.wait.condition();
        case K::While: return !endOfFrame && !(p.wait.condition && p.wait.condition());
    }
    return false;
}

// Only the innermost routine of the chain holds a real wait; its parents are suspended on their
// children.
bool RoutineScheduler::Step(Entry& e, bool endOfFrame) {
    Routine::Handle innermost = e.handle;
    while (innermost.promise().child) innermost = innermost.promise().child;
    if (!Ready(innermost.promise(), endOfFrame, pass_)) return true;
    ++running_;
    innermost.resume();
    // Finished nested routines hand control back to their parents in the same pass.
    while (innermost.done() && innermost != e.handle && !e.stopped) {
        Routine::Handle parent = innermost.promise().parent;
        // Unlinked before the destroy, so that a later walk or chain destruction can't reach the
        // freed frame.
        parent.promise().child = {};
        innermost.destroy();
        innermost = parent;
        innermost.resume();
        while (innermost.promise().child) innermost = innermost.promise().child;
    }
    --running_;
    return !e.handle.done();
}

void RoutineScheduler::Pass(bool endOfFrame) {
    ++pass_;
    // Routines started before the pass take part; those started during it wait for the next one.
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
    // Taken once, after the merge, as the entries this pass will visit.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // entries_ does not grow during the pass: new routines go to added_.
        Entry& e = entries_[i];
        if (e.stopped) continue;
        // The raw owner pointer only serves for comparison; the handle tells whether the component
        // still exists.
        if (e.owner && !e.ownerHandle.get()) {
            e.stopped = true;
            continue;
        }
        if (!Step(e, endOfFrame)) e.stopped = true;
    }
    Reap();
}

// Stopped entries can linger until Reap, so they are left out here.
size_t RoutineScheduler::runningCount() const {
    size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.stopped) ++n;
    return n;
}

size_t RoutineScheduler::CountFor(const Component* owner) const {
    size_t n = 0;
    for (auto* list : {&entries_, &added_})
        for (auto& e : *list)
            if (!e.stopped && e.owner == owner) ++n;
    return n;
}

void RoutineScheduler::Clear() {
    for (auto* list : {&entries_, &added_}) {
        for (auto& e : *list) DestroyChain(e.handle);
        list->clear();
    }
}

}  // namespace vz
