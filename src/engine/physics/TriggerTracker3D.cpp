/*
 * Finds overlapping trigger boxes once per step and reports what changed since the step before.
 * World bounds are sorted and swept along x, the overlaps become pairs ordered by id, and a merge
 * with the previous pairs yields the exits and enters. Both colliders of a pair are told, exits
 * before enters.
 */
#include "engine/physics/detail/TriggerTracker3D.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/Dispatch.h"
#include "engine/scene/GameObject.h"

namespace vz::detail {

namespace {

void Send(const Handle<Collider>& self, const Handle<Collider>& other, bool enter) {
    Collider* me = self.get();
    if (!me || !other.get()) return;
    ForEachComponent(Handle<GameObject>(me->gameObject()), [&](Component* c) {
        // Looked up again for each component, because an earlier callback may have destroyed
        // either collider.
        Collider* o = other.get();
        if (!o || !self.get()) return false;
        if (enter) c->OnTriggerEnter(o);
        else c->OnTriggerExit(o);
        return true;
    });
}

}  // namespace

void TriggerTracker3D::Step(const std::vector<Collider*>& colliders) {
    boxes_.clear();
    for (Collider* c : colliders) {
        Box b{c, {}, {}};
        // A collider without bounds is left out, so pairs it was in end as exits.
        if (c->GetWorldBounds(b.min, b.max)) boxes_.push_back(b);
    }
    // Sweep along x; ties broken by id so that the order of events never depends on memory.
    std::sort(boxes_.begin(), boxes_.end(), [](const Box& a, const Box& b) {
        if (a.min.x != b.min.x) return a.min.x < b.min.x;
        return a.collider->instanceId() < b.collider->instanceId();
    });
    found_.clear();
    for (size_t i = 0; i < boxes_.size(); ++i) {
        const Box& a = boxes_[i];
        // Boxes are sorted by min.x, so the first one starting at or past a.max.x ends the search.
        // Boxes that only touch, such as [0, 1] and [1, 2], do not overlap.
        for (size_t j = i + 1; j < boxes_.size() && boxes_[j].min.x < a.max.x; ++j) {
            const Box& b = boxes_[j];
            if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
            if (a.collider->gameObject() == b.collider->gameObject()) continue;
            if (!(a.min.y < b.max.y && b.min.y < a.max.y && a.min.z < b.max.z && b.min.z < a.max.z)) continue;
            uint64_t ia = a.collider->instanceId(), ib = b.collider->instanceId();
            // The lower id goes first, so a pair has the same key whichever box the sweep met
            // first.
            Pair p{std::min(ia, ib), std::max(ia, ib), {}, {}, false};
            p.a = ia < ib ? a.collider : b.collider;
            p.b = ia < ib ? b.collider : a.collider;
            found_.push_back(std::move(p));
        }
    }
    auto less = [](const Pair& x, const Pair& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; };
    std::sort(found_.begin(), found_.end(), less);

    std::vector<Pair> exits, enters;
    size_t i = 0, j = 0;
    // Both lists are sorted alike. Old (1,2), (3,4) against new (3,4), (5,6) gives exit (1,2) and
    // enter (5,6).
    while (i < pairs_.size() || j < found_.size()) {
        if (j == found_.size() || (i < pairs_.size() && less(pairs_[i], found_[j]))) {
            exits.push_back(pairs_[i++]);
        } else if (i == pairs_.size() || less(found_[j], pairs_[i])) {
            enters.push_back(found_[j++]);
        } else {
            ++i;
            ++j;
        }
    }
    // Stored before any callback runs; the loops below work on their own copies.
    pairs_.swap(found_);
    for (const Pair& p : exits) {
        Send(p.a, p.b, false);
        Send(p.b, p.a, false);
    }
    for (const Pair& p : enters) {
        Send(p.a, p.b, true);
        Send(p.b, p.a, true);
    }
}

}  // namespace vz::detail
